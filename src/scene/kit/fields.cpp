/*
 * Builds a progress bar and a text field out of plain shapes and joins each to its control. The
 * slider is handed the rectangle of the fill, and the text input its text and its placeholder. A
 * layout element beside the input reads the focus and the end of the text whenever it is arranged,
 * and sets the rim and the caret to match.
 */
#include "scene/kit/fields.h"

#include <cmath>

#include "engine/scene/game_clock.h"
#include "engine/ui/layout_element.h"

namespace quelmora {

namespace {

constexpr float BAR_RIM = 5;
constexpr float FIELD_RADIUS = 24;
constexpr float FIELD_RIM = 4;
constexpr Color IDLE_RIM = Flavors::PLAIN.lip;
constexpr float BLINK_SECONDS = 1;

/// Lights the rim and blinks the caret while a field has the keyboard.
class FocusMarks : public LayoutElement {
public:
    FocusMarks(Text& text, Image& rim, Image& caret) : text(text), rim(rim), caret(caret) {}

    void Arrange() override {
        const bool isFocused = GetObject().Get<TextInput>().IsFocused();
        rim->color = isFocused ? Theme::GRAPE : IDLE_RIM;
        // Lit in the first half of each second of game time: at 2.3 it shows, at 2.7 it does not.
        // The phase follows the clock and not the moment when the field got the keyboard.
        caret->SetEnabled(isFocused && std::fmod(GameTime(), BLINK_SECONDS) < BLINK_SECONDS / 2);
        caret->GetObject().Get<UiRect>().SetAnchoredPosition(text->Layout().end);
    }

private:
    Handle<Text> text;
    Handle<Image> rim;
    Handle<Image> caret;
};

}  // namespace

Object& ProgressBar(Object& parent, std::string name, const Placement& placement, Color color) {
    Object& bar = Card(parent, std::move(name), placement, WHITE, FULLY_ROUND);
    bar.Get<Image>().isRaycastTarget = false;
    Object& groove = Shape(bar, "BarGroove", Fill(BAR_RIM), Theme::LAVENDER, FULLY_ROUND);

    // The fill overhangs the span that it is stretched over by its round ends, so they keep their shape near 0.
    const float radius = groove.Get<UiRect>().Size().y / 2;
    // In a bar 40 high the groove is 30 high and the radius 15, so a fill over an empty stretch is
    // still a circle 30 wide, and one over the whole span meets the groove's ends. The radius is
    // read once, so the bar needs its final height when it is built.
    Object& span = Node(groove, "BarSpan", Fill(radius, 0));
    Object& fill = Shape(span, "BarFill", Fill(-radius, 0), color, FULLY_ROUND);
    Shape(fill, "Sheen", TopBar(radius * 0.25f, radius * 0.55f, radius * 0.6f), WHITE.WithAlpha(0.5f), FULLY_ROUND);
    bar.Add<Slider>(&fill.Get<UiRect>());
    return bar;
}

Object& TextField(Object& parent, std::string name, const Placement& placement, std::string placeholder) {
    Object& field = StopsFingers(Shape(parent, std::move(name), placement, WHITE, FIELD_RADIUS));
    const Placement inside = Fill(Theme::MARGIN, Theme::GAP / 2);
    Object& text = Label(field, "FieldText", inside, "", Theme::BODY_TEXT, Theme::PLUM, TextAlign::Left);
    // Shares the text's placement, size and alignment, so typed words begin where the hint did.
    Object& hint = Label(field, "Placeholder", inside, std::move(placeholder), Theme::BODY_TEXT, Theme::SOFT_PLUM,
                         TextAlign::Left);
    Object& caret = Shape(field, "Caret", Sized(3, Theme::BODY_TEXT + 4), Theme::GRAPE, FULLY_ROUND);
    Object& rim = Ring(field, "Rim", Fill(-1), IDLE_RIM, FIELD_RIM, FIELD_RADIUS);
    field.Add<TextInput>(text.Get<Text>(), &hint);
    // Needs the `TextInput` on the same object, as `Arrange` looks it up there.
    field.Add<FocusMarks>(text.Get<Text>(), rim.Get<Image>(), caret.Get<Image>());
    return field;
}

}  // namespace quelmora
