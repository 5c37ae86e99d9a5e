/*
 * Turns a finger's place along the rectangle into a value. A press is treated as a drag too, so
 * the value jumps to the finger at once.
 */
#include "engine/ui/controls/slider.h"

#include "engine/ui/raycast.h"

namespace quelmora {

void Slider::SetValue(float wanted) {
    // Compared after clamping, so dragging on beyond an end emits nothing.
    if (Clamp01(wanted) == value) return;
    value = Clamp01(wanted);
    ShowValue();
    changed.Emit(value);
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    const Rect& track = GetObject().Get<UiRect>().LocalRect();
    if (!TakesInput() || track.Size().x <= 0) return;
    SetValue((ScreenToLocal(GetObject(), event.position).x - track.min.x) / track.Size().x);
}

void Slider::ShowValue() {
    if (fill) fill->SetAnchors({0, fill->AnchorMin().y}, {value, fill->AnchorMax().y});
}

}  // namespace quelmora
