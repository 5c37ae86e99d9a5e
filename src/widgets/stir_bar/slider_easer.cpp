/*
 * Eases a slider toward `valTo` and manages the markers along it. `Reset` empties the bar and lays
 * out the stops, `Pop` fills them in order through `curMarker`, and `Finish` is called repeatedly
 * until it returns true.
 */
#include "widgets/stir_bar/slider_easer.h"

namespace quelmora {

void SliderEaser::OnAttach() {
    slider = GetObject().Get<Slider>();
    // Starting from the slider's own value keeps the first updates from moving it.
    valTo = slider->Value();
    endMarker = GetObject().DeepChild<SlideMarker>("EndMarker");
    endMarker->ShowEnd(true);
}

void SliderEaser::OnUpdate() {
    constexpr float SHARE_PER_FRAME = 0.1f;
    // Covers a tenth of the remaining gap: from 0 toward 1 it reaches 0.1, 0.19, then 0.271.
    slider->SetValue(Lerp(slider->Value(), valTo, SHARE_PER_FRAME));
}

void SliderEaser::Set(float value, bool ease) {
    valTo = value;
    if (!ease) slider->SetValue(value);
}

void SliderEaser::Reset(int stops) {
    Object& bar = GetObject();
    Set(0, false);
    endMarker->Reset();
    curMarker = 0;
    // Markers are kept between resets; a surplus is hidden below.
    while (std::ssize(markers) < stops) {
        Object& marker = Instantiate(markerTemplate, bar);
        markers.emplace_back(marker.Get<SlideMarker>());
        marker.name = "StopMarker" + std::to_string(markers.size());
    }

    const Vec3 start = bar.DeepChild("StartPosition").localPosition;
    const Vec3 end = bar.DeepChild("EndPosition").localPosition;
    for (int i = 0; i < std::ssize(markers); ++i) {
        SlideMarker& marker = *markers[i];
        marker.Reset();
        marker.ShowEnd(false);
        marker.GetObject().SetActive(i < stops);
        // Three stops sit at 1/4, 2/4 and 3/4, leaving the end to `endMarker`.
        marker.GetObject().localPosition = Lerp(start, end, static_cast<float>(i + 1) / static_cast<float>(stops + 1));
    }
}

void SliderEaser::Pop() {
    // The active check stops at markers left over from a longer layout.
    if (curMarker < markers.size() && markers[curMarker]->GetObject().IsActive()) markers[curMarker++]->Pop();
}

bool SliderEaser::Finish() {
    // Easing only creeps toward 1, so a threshold stands in for it; from empty that takes 51
    // updates.
    constexpr float AS_GOOD_AS_FULL = 0.995f;
    if (!GetObject().IsShown()) return true;
    endMarker->Pop();
    valTo = 1;
    return slider->Value() > AS_GOOD_AS_FULL;
}

}  // namespace quelmora
