/*
 * Builds pills, round buttons, badges and colour swatches, and turns other objects into buttons or
 * switches. A pill is a lip with a glossy face over it, and the face carries a CaptionRow with the
 * symbol and the text. Sizes of lip, gloss, symbol and text are worked out from the object's
 * height at building time, so an object must be placed first and does not adapt these proportions
 * if it is resized later. Clickable or Switchable comes last and adds the response to touch.
 */
#include "scene/kit/buttons.h"

#include "scene/kit/caption_row.h"
#include "scene/kit/press_feel.h"

namespace quelmora {

namespace {

// As fractions of the height.
constexpr float LIP = 0.08f;
// These apply to the face, not the whole button. A pill 100 high has a lip of 8 and a face of 92,
// so its caption is about 39 and its symbol about 50.
constexpr float CAPTION_SIZE = 0.42f;
constexpr float SYMBOL_SIZE = 0.54f;
constexpr float LONE_SYMBOL_SIZE = 0.6f;
constexpr float BADGE_CAPTION_SIZE = 0.56f;
constexpr float BADGE_SYMBOL_SIZE = 0.7f;

constexpr float RIM_WIDTH = 3;
constexpr Color SWATCH_EDGE = Color::Rgb(0xCBB6EC);
constexpr float SWATCH_RIM_WIDTH = 5;
constexpr Shadow BUTTON_SHADOW{Theme::SHADOW, 7, 5};
constexpr Shadow BADGE_SHADOW{Theme::SHADOW, 4, 2};

Vec2 SizeOf(const Object& object) { return object.Get<UiRect>().Size(); }

Object& Gradient(Object& parent, std::string name, const Placement& placement, const Flavor& flavor) {
    Object& object = Shape(parent, std::move(name), placement, flavor.top, FULLY_ROUND);
    const Color top = flavor.top;
    const Color bottom = flavor.bottom;
    // The tint multiplies the top colour, so dividing by it yields the bottom colour: 0.6 / 0.8 =
    // 0.75, and 0.8 * 0.75 = 0.6 again. Each channel of the top colour has to be above zero.
    object.Get<Image>().bottomTint = {bottom.r / top.r, bottom.g / top.g, bottom.b / top.b};
    return object;
}

/// A sheen over the upper half and a glint in it, as on a boiled sweet.
void AddGloss(Object& surface, float strength) {
    const float height = SizeOf(surface).y;
    const Placement upperHalf = TopBar(height * 0.05f, height * 0.46f, height * 0.18f);
    // The sheen's lower edge is fully transparent, so it fades out instead of ending in a line. On
    // a surface 100 high it starts 5 from the top and is 46 high.
    Shape(surface, "Sheen", upperHalf, WHITE.WithAlpha(0.55f * strength), FULLY_ROUND).Get<Image>().bottomTint.a = 0;

    const Placement corner = TopLeft(height * 0.15f, height * 0.17f, height * 0.19f, height * 0.09f);
    Shape(surface, "Glint", corner, WHITE.WithAlpha(0.9f), FULLY_ROUND).localRotation = EulerRotation({0, 0, 42});
}

void AddSymbolAndCaption(Object& face, Color ink, std::string_view art, float symbolSize,
                         std::optional<std::string> text, float textSize) {
    const float height = SizeOf(face).y;
    auto& row = face.Add<CaptionRow>();
    if (!art.empty()) {
        const Placement square = Sized(height * symbolSize, height * symbolSize);
        // Plain icons take the ink colour, while art from a folder is multiplied by white and so
        // keeps its own colours.
        row.symbol = Icon(face, "Symbol", square, art, IsIcon(art) ? ink : WHITE).Get<Image>();
    }
    // Without text the row's caption stays unset, so CaptionOf must not be used on a round button.
    // An empty string still creates a caption, which can be filled later.
    if (!text) return;
    row.caption = Label(face, "Caption", Fill(), std::move(*text), height * textSize, ink).Get<Text>();
    row.caption->isBold = true;
}

/// Gives the button its lip and its glossy face, and returns the face.
Object& AddBody(Object& button, const Flavor& flavor) {
    auto& lip = button.Add<Image>();
    lip.color = flavor.lip;
    lip.cornerRadius = FULLY_ROUND;
    lip.shadow = BUTTON_SHADOW;

    // The face stops short of the bottom by the lip's height, and the darker image behind shows
    // there as the button's edge.
    Object& face = Gradient(button, "PillFace", Fill(0, 0, 0, SizeOf(button).y * LIP), flavor);
    AddGloss(face, flavor.ink == WHITE ? 0.4f : 1);  // a strong sheen would swallow white letters
    return face;
}

void MakePressable(Object& object) {
    StopsFingers(object).Add<PressFeel>();
    // Small objects get an invisible child that widens the touch area without changing the look.
    // If the touch size were 90, a square of 76 would lack 14 and reach 7 further on each side.
    const Vec2 lacking = glm::max(Theme::TOUCH_SIZE - SizeOf(object), 0.0f);
    if (lacking != Vec2(0)) StopsFingers(Node(object, "Reach", Fill(-lacking.x / 2, -lacking.y / 2)));
}

// A pill keeps the row on its face and a badge on itself, so it is searched for rather than
// fetched directly. The object must contain one.
const CaptionRow& RowOf(Object& pill) { return *pill.FindDeepChildren<CaptionRow>().at(0); }

}  // namespace

Object& Pill(Object& parent, std::string name, const Placement& placement, const Flavor& flavor, std::string_view art,
             std::string text, ClickHandler onClick) {
    Object& button = Node(parent, std::move(name), placement);
    AddSymbolAndCaption(AddBody(button, flavor), flavor.ink, art, SYMBOL_SIZE, std::move(text), CAPTION_SIZE);
    return Clickable(button, std::move(onClick));
}

Object& RoundButton(Object& parent, std::string name, const Placement& placement, const Flavor& flavor,
                    std::string_view art, ClickHandler onClick) {
    Object& button = Node(parent, std::move(name), placement);
    AddSymbolAndCaption(AddBody(button, flavor), flavor.ink, art, LONE_SYMBOL_SIZE, std::nullopt, 0);
    return Clickable(button, std::move(onClick));
}

// A badge has no lip and is not made clickable, so fingers pass through to whatever it is pinned
// on.
Object& Badge(Object& parent, std::string name, const Placement& placement, const Flavor& flavor, std::string_view art,
              std::string text) {
    Object& badge = Gradient(parent, std::move(name), placement, flavor);
    badge.Get<Image>().shadow = BADGE_SHADOW;
    Ring(badge, "Rim", Fill(-1), WHITE, RIM_WIDTH);
    AddSymbolAndCaption(badge, flavor.ink, art, BADGE_SYMBOL_SIZE, std::move(text), BADGE_CAPTION_SIZE);
    CaptionOf(badge).wraps = false;
    return badge;
}

Text& CaptionOf(Object& pill) { return *RowOf(pill).caption; }

Object& Swatch(Object& parent, std::string name, const Placement& placement, Color color, ClickHandler onClick) {
    Object& swatch = Shape(parent, std::move(name), placement, color, FULLY_ROUND);
    swatch.Get<Image>().shadow = BUTTON_SHADOW;
    swatch.Get<Image>().bottomTint = Color::Rgb(0xE4E0EA);
    Ring(swatch, "Rim", Fill(-1), WHITE, SWATCH_RIM_WIDTH);
    Ring(swatch, "Edge", Fill(-2), SWATCH_EDGE, 2);  // so that a white one shows on a white card
    // The gloss gets a node of its own, inset by the rim's width, so its proportions follow the
    // area inside the rim: 70 for a swatch of 80.
    AddGloss(Node(swatch, "Gloss", Fill(SWATCH_RIM_WIDTH)), 0.7f);
    return Clickable(swatch, std::move(onClick));
}

Object& Clickable(Object& object, ClickHandler onClick) {
    MakePressable(object);
    auto& button = object.Add<Button>();
    // An empty handler is not connected. The caller can connect one later through `clicked`, for
    // instance when it depends on a dialog that is built afterwards.
    if (onClick) button.clicked.Connect(std::move(onClick));
    return object;
}

// The handler is connected after the toggle gets its starting value, so setting `isOn` here does
// not call it.
Object& Switchable(Object& object, bool isOn, std::function<void(bool)> onChange) {
    MakePressable(object);
    auto& toggle = object.Add<Toggle>(isOn);
    if (onChange) toggle.changed.Connect(std::move(onChange));
    return object;
}

// Works only after Clickable or Switchable, which add the PressFeel that is changed here.
Object& NeverDull(Object& button) {
    button.Get<PressFeel>().dullsWhenOff = false;
    return button;
}

}  // namespace quelmora
