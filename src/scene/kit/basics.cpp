/*
 * Makes the simplest interface pieces, each by creating a placed rectangle and adding a text or an
 * image to it. The richer ones build on the plainer: Headline starts from Label, Icon from
 * Picture, and Ring, Glow, Card, Backdrop and Scrim from Shape. Functions return the object
 * itself, so calls can be nested and the result adjusted further.
 */
#include "scene/kit/basics.h"

#include "engine/assets/assets.h"
#include "platform/support/log.h"

namespace quelmora {

namespace {

constexpr Shadow CARD_SHADOW{Theme::SHADOW, 12, 7};
constexpr float GLOW_SOFTNESS = 28;
constexpr Color BACKDROP_WARMTH = Color::Rgb(0xFFEEF4);

}  // namespace

// A name without a slash gets the icons folder: "close" becomes "UI/icons/close", while
// "currency/coin" becomes "UI/currency/coin". Missing art is logged and returned as null, so code
// that reaches into the texture must check it first.
TexturePtr Art(std::string_view art) {
    TexturePtr texture = Assets::Instance().LoadTexture(fmt::format("UI/{}{}", IsIcon(art) ? "icons/" : "", art));
    if (!texture) Log::Error("There is no interface art named '{}'", art);
    return texture;
}

Object& Node(Object& parent, std::string name, const Placement& placement) {
    Object& object = parent.AddChild(std::move(name));
    Place(object, placement);
    return object;
}

// An existing rectangle is reused, so this can also move an object that was placed before.
void Place(Object& object, const Placement& placement) {
    auto& rect = object.GetOrAdd<UiRect>();
    rect.SetPivot(placement.pivot);
    rect.SetAnchors(placement.anchors.min, placement.anchors.max);
    rect.SetOffsets(placement.offsets.min, placement.offsets.max);
}

Object& Label(Object& parent, std::string name, const Placement& placement, std::string text, float size, Color color,
              TextAlign align) {
    Object& object = Node(parent, std::move(name), placement);
    auto& label = object.Add<Text>(std::move(text), size);
    label.color = color;
    label.align = align;
    label.isBold = size >= Theme::HEADING_TEXT;
    return object;
}

Object& Headline(Object& parent, std::string name, const Placement& placement, std::string text, float size) {
    Object& object = Label(parent, std::move(name), placement, std::move(text), size, WHITE);
    object.Get<Text>().outline = Theme::PLUM;
    // Set regardless of size, since Label leaves text below the heading size regular.
    object.Get<Text>().isBold = true;
    return object;
}

Object& Picture(Object& parent, std::string name, const Placement& placement, std::string_view art) {
    Object& object = Node(parent, std::move(name), placement);
    // Empty art skips the lookup, so a picture meant to be filled later does not log an error.
    object.Add<Image>(art.empty() ? nullptr : Art(art)).preserveAspect = true;
    return object;
}

Object& Icon(Object& parent, std::string name, const Placement& placement, std::string_view art, Color color) {
    Object& object = Picture(parent, std::move(name), placement, art);
    // The colour multiplies the art, so a white icon takes on exactly this colour, while coloured
    // art would be darkened by it.
    object.Get<Image>().color = color;
    return object;
}

Object& Shape(Object& parent, std::string name, const Placement& placement, Color color, float radius) {
    Object& object = Node(parent, std::move(name), placement);
    auto& image = object.Add<Image>();
    image.color = color;
    image.cornerRadius = radius;
    return object;
}

Object& Ring(Object& parent, std::string name, const Placement& placement, Color color, float width, float radius) {
    Object& object = Shape(parent, std::move(name), placement, color, radius);
    object.Get<Image>().ringWidth = width;
    return object;
}

Object& Glow(Object& parent, std::string name, const Placement& placement, Color color, float radius) {
    Object& object = Shape(parent, std::move(name), placement, color, radius);
    object.Get<Image>().softness = GLOW_SOFTNESS;
    return object;
}

// The order of nesting matters: Shape adds the image that Raised then gives its shadow.
Object& Card(Object& parent, std::string name, const Placement& placement, Color color, float radius) {
    return StopsFingers(Raised(Shape(parent, std::move(name), placement, color, radius)));
}

Object& Backdrop(Object& parent, std::string name, Color color) {
    Object& object = Shape(parent, std::move(name), Fill(), color);
    auto& paper = object.Get<Image>();
    paper.texture = Art("kit/pattern");
    // The wrap mode belongs to the texture, not to this image, so it affects everything that
    // shares the pattern. If the art is missing, the sheet still has its colour and still stops
    // fingers.
    if (paper.texture) paper.texture->wrap = Texture::Wrap::Repeat;
    paper.isTiled = true;
    paper.isOpaque = true;
    paper.bottomTint = BACKDROP_WARMTH;
    return StopsFingers(object);
}

Object& Scrim(Object& parent, std::string name, Color color) {
    return StopsFingers(Shape(parent, std::move(name), Fill(), color));
}

Object& Hidden(Object& object) {
    object.SetActive(false);
    return object;
}

// An image counts as a graphic, so shapes and pictures keep the one they have and merely start to
// catch touches.
Object& StopsFingers(Object& object) {
    object.GetOrAdd<Graphic>().isRaycastTarget = true;
    return object;
}

// The object must already have an image, as one made by Shape or Picture does.
Object& Raised(Object& object) {
    object.Get<Image>().shadow = CARD_SHADOW;
    return object;
}

}  // namespace quelmora
