#include "scene/kit/fields.h"

#include <cmath>

#include "engine/scene/game_clock.h"

namespace quelmora {

namespace {

constexpr float BAR_RIM = 5;
constexpr float FIELD_RADIUS = 24;
constexpr float FIELD_RIM = 4;
constexpr Color IDLE_RIM = Flavors::PLAIN.lip;
constexpr float BLINKS_PER_SECOND = 1.2f;

/// Shows that a field has the keyboard.
class FocusRim : public Component {
public:
    explicit FocusRim(TextInput& input) : input(input) {}

private:
    void OnLateUpdate() override {
        const float beat = std::abs(std::fmod(GameTime() * BLINKS_PER_SECOND, 1.0f) * 2 - 1);
        GetObject().Get<Image>().color = input->IsFocused() ? Lerp(Theme::GRAPE, Theme::PINK, beat) : IDLE_RIM;
    }

    Handle<TextInput> input;
};

}  // namespace

Object& ProgressBar(Object& parent, std::string name, const Placement& placement, Color color) {
    Object& bar = Card(parent, std::move(name), placement, WHITE, FULLY_ROUND);
    bar.Get<Image>().isRaycastTarget = false;
    Object& groove = Shape(bar, "BarGroove", Fill(BAR_RIM), Theme::LAVENDER, FULLY_ROUND);

    // The fill overhangs the span that it is stretched over by its round ends, so they keep their shape near 0.
    const float radius = groove.Get<UiRect>().Size().y / 2;
    Object& span = Node(groove, "BarSpan", Fill(radius, 0));
    Object& fill = Shape(span, "BarFill", Fill(-radius, 0), color, FULLY_ROUND);
    Shape(fill, "Sheen", TopBar(radius * 0.25f, radius * 0.55f, radius * 0.6f), WHITE.WithAlpha(0.5f), FULLY_ROUND);
    bar.Add<Slider>(&fill.Get<UiRect>());
    return bar;
}

Object& TextField(Object& parent, std::string name, const Placement& placement, std::string placeholder) {
    Object& field = StopsFingers(Shape(parent, std::move(name), placement, WHITE, FIELD_RADIUS));
    const Placement inside = Fill(Theme::MARGIN, Theme::GAP / 2);
    auto& text = Label(field, "FieldText", inside, "").Get<Text>();
    Object& hint = Label(field, "Placeholder", inside, std::move(placeholder), Theme::BODY_TEXT, Theme::SOFT_PLUM);
    auto& input = field.Add<TextInput>(text, &hint);
    Ring(field, "Rim", Fill(-1), IDLE_RIM, FIELD_RIM, FIELD_RADIUS).Add<FocusRim>(input);
    return field;
}

}  // namespace quelmora
