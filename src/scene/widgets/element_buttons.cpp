/*
 * Builds the tiles that show a slime's elements, and the list and the recipe dialog that hold
 * them. ElementButton stacks a tile from back to front: the tutorial glow, the face, then the
 * marks, so the order of the calls is the order of the layers. CreateElementButton is added once
 * these children exist, and it is what a click handler receives. The recipe's tiles get no
 * handler, so they are for display.
 */
#include "scene/widgets/element_buttons.h"

#include "engine/ui/canvas_group.h"
#include "scene/kit/particles.h"
#include "widgets/elements/quest_horizontal_list.h"
#include "widgets/elements/recipe_panel.h"

namespace quelmora {

namespace {

using ElemType = CreateElement::ElemType;

constexpr float RADIUS = 26;

// The centre stays 62 below the tile's top at every size, which is the middle of the well, since
// that runs from 8 to 116. A size of 104 starts at 10, and a size of 0 gives the centre point
// itself.
Placement PictureArea(float size) { return Top(0, 62 - size / 2, size, size); }

void AddColorDrop(Object& face) {
    // The gloss takes the same area as the drop and lies over it, so "Color" can be tinted without
    // touching the highlight.
    Picture(face, "Color", PictureArea(104), "elements/drop");
    Picture(face, "Bevel", PictureArea(104), "elements/drop_gloss");
    Picture(face, "ColorNone", PictureArea(96), "decos/none");
}

void AddColorSet(Object& face) {
    const Vec2 places[] = {{0, 22}, {-26, -20}, {26, -20}};
    // A node without a size, so the places count from the middle of the well, with y upwards: one
    // bead above two.
    Object& set = Node(face, "Set", PictureArea(0));
    for (int i = 0; i < 3; ++i) {
        Shape(set, "Socket", Center(places[i].x, places[i].y, 50, 50), Theme::LAVENDER, FULLY_ROUND);
        Picture(set, fmt::format("Color{}", i), Center(places[i].x, places[i].y, 54, 54), "elements/bead");
        Shape(set, "Glint", Center(places[i].x - 9, places[i].y + 10, 12, 9), WHITE.WithAlpha(0.8f), FULLY_ROUND);
    }
}

void AddFace(Object& button, ElemType kind) {
    Object& face = Card(button, "Face", Fill(), WHITE, RADIUS);
    Shape(face, "Well", TopBar(8, 108, 8), Theme::WELL, RADIUS - 6);
    // A single color and a set of colors have faces of their own. The other kinds share one
    // "Image", which has no art yet.
    if (kind == ElemType::color) {
        AddColorDrop(face);
    } else if (kind == ElemType::decocolor) {
        AddColorSet(face);
    } else {
        Picture(face, "Image", PictureArea(112));
    }
    Label(face, "Text", BottomBar(3, 46, 5), "", Theme::SMALL_TEXT);
}

void AddSparkles(Object& button) {
    Object& effect = Hidden(Node(button, "PurchaseDoneFX"));
    // The ring's outset and its extra radius are both 5, which keeps its corners parallel to the
    // face's. "Selector" and "TutorialBG" pair their numbers likewise, so change both together.
    Pulse(Ring(effect, "Halo", Fill(-5), Theme::GOLD, 7, RADIUS + 5), 1.04f);
    ParticleEffect& sparkles = Particles(effect, "Sparkles", "particles/sparkle");
    // Showing "PurchaseDoneFX" is enough to start the sparkles, and the loop keeps them going.
    sparkles.playOnShow = sparkles.loop = true;
    sparkles.rate = 8;
    sparkles.startColor = Theme::GOLD;
    sparkles.area = ELEMENT_BUTTON_SIZE;
    sparkles.size = {22, 40};
    sparkles.endScale = 0;
}

void AddLocks(Object& button) {
    Object& veil = Hidden(Shape(button, "LockedByQuest", Fill(), Theme::SCRIM, RADIUS));
    Icon(veil, "Lock", PictureArea(64), "lock", WHITE);
    // The price's text is renamed to "Value", so it is found by that name and not by the one the
    // badge gave it. The badge is a sibling of the veil, so either can be shown alone.
    CaptionOf(Hidden(Badge(button, "LockPurchase", Top(0, 84, 124, 38), Flavors::GOLD, COIN_ART, "0")))
        .GetObject()
        .name = "Value";
    Hidden(Badge(button, "UnavailableBadge", TopRight(-6, -8, 48, 48), Flavors::SKY, "clock", ""));
}

}  // namespace

Object& ElementButton(Object& parent, std::string name, ElemType kind, ElementHandler onClick) {
    Object& button = Node(parent, std::move(name), Sized(ELEMENT_BUTTON_SIZE.x, ELEMENT_BUTTON_SIZE.y));
    button.Add<CanvasGroup>();
    Hidden(Pulse(Glow(button, "TutorialBG", Fill(-16), Theme::GOLD, RADIUS + 16)));
    AddFace(button, kind);
    Hidden(Ring(button, "Selector", Fill(-5), Theme::GRAPE, 7, RADIUS + 5));
    Hidden(Badge(button, "NewBadge", TopLeft(-6, -10, 76, 36), Flavors::PINK, "", "NEW"));
    AddSparkles(button);
    AddLocks(button);

    const Handle element = button.Add<CreateElementButton>();
    if (onClick) Clickable(button, [element, onClick = std::move(onClick)] { onClick(*element); });
    return button;
}

Template ElementButtonTemplate(std::string name, ElemType kind, ElementHandler onClick) {
    // The closure keeps its own copies and passes on copies of them, so one template can build any
    // number of tiles.
    return [=](Object& parent) -> Object& { return ElementButton(parent, name, kind, onClick); };
}

Object& ElementList(Object& parent, std::string name, float y) {
    constexpr float ROOM_FOR_MARKS = 44;
    Object& list = HorizontalList(parent, std::move(name), Bottom(0, y, 610, ELEMENT_BUTTON_SIZE.y + ROOM_FOR_MARKS));
    list.Add<QuestHorizontalList>().spaceForTwo = 40;
    return list;
}

void BuildRecipePanel(Object& dialogs) {
    Object& panel = Dialog(dialogs, "RecipePanel", {584, 470}, "Recipe");
    Object& rows = Column(BodyOf(panel), "Rows", Fill(), 24);
    rows.localScale = Vec3(0.94f);  // four buttons abreast, clear of the card's frame
    Object& slime = Row(rows, "Slime", Sized(600, ELEMENT_BUTTON_SIZE.y));
    ElementButton(slime, "ProtoButton", ElemType::proto);
    Icon(slime, "Plus", Sized(48, 48), "plus", Theme::GRAPE);
    ElementButton(slime, "ColorButton", ElemType::color);

    // Four tiles and three gaps take 4 * 136 + 3 * 6 = 562 of the row's 600, so a wider gap than
    // 18 would no longer fit.
    Object& decos = Row(rows, "Decos", Sized(600, ELEMENT_BUTTON_SIZE.y), 6);
    for (const char* number : {"1", "2"}) {
        ElementButton(decos, fmt::format("DecoButton{}", number), ElemType::child);
        ElementButton(decos, fmt::format("DecoColorButton{}", number), ElemType::decocolor)
            .DeepChild<Text>("Text")
            .text = "Colors";
    }
    DialogClose(panel, "RecipeCloseButton");
    panel.Add<RecipePanel>();
}

}  // namespace quelmora
