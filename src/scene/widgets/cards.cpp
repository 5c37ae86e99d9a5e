/*
 * Builds the album card and the template for a row of three. A card is a clickable object with an
 * inner body that holds the face, the locks and the animator, while AlbumCard on the outer object
 * gets the look and the handlers. The row template makes three such cards, places them in columns
 * and adds CardRow once they exist.
 */
#include "scene/widgets/cards.h"

#include "widgets/cards/card_row.h"

namespace quelmora {

namespace {

constexpr float HEADER_HEIGHT = 38;
constexpr float BORDER = 7;
// Cards are 192 wide, so 14 remain between them. Three columns take 2 * 206 + 192 = 604, which
// fits the 608 that a list has to offer.
constexpr float COLUMN_PITCH = 206;

AlbumCard::Look CardLook() {
    return {.protoHeaderColor = Flavors::YES.top,
            .decoHeaderColor = Flavors::PINK.top,
            .colorHeaderColor = Flavors::SKY.top,
            .coinsHeaderColor = Flavors::GOLD.top,
            .lockedHeaderColor = Color::Rgb(0xD3CBDD),
            .grayedImageColor = Color::Rgb(0xC2B8D3, 0.75f),
            .tierIcons = {Art("cards/tier0"), Art("cards/tier1"), Art("cards/tier2"), Art("cards/tier3")},
            .coinIcon = Art("cards/coin_pile"),
            .emptyBottle = Art("cards/bottle"),
            .envelopeIcon = Art(ENVELOPE_ART),
            .pricedArtScale = 0.78f,
            .pricedArtLift = 23};
}

// The top inset is 7 + 38 + 4 = 49, just below the header, and the 54 at the bottom leave room for
// the name. On a card of 192 by 256 the well is 178 by 153.
Placement WellPlace() { return Fill(BORDER, BORDER + HEADER_HEIGHT + 4, BORDER, 54); }

void AddFace(Object& card) {
    Object& face = Card(card, "Face", Fill(), WHITE, CARD_RADIUS);
    // The radius is smaller by the border, 22 - 7 = 15, so the inner corners run parallel to the
    // card's own.
    Object& header = Shape(face, "HeaderBG", TopBar(BORDER, HEADER_HEIGHT, BORDER), WHITE, CARD_RADIUS - BORDER);
    Label(header, "AssetTypeTitle", Fill(8, 0), "", Theme::SMALL_TEXT).Get<Text>().isBold = true;

    Object& well = Shape(face, "Well", WellPlace(), Theme::WELL, CARD_RADIUS - BORDER);
    Glow(well, "Light", Sized(110, 100), WHITE);
    Object& art = Node(well, "Art", Sized(146, 146));
    Picture(art, "AssetImage", Fill());
    // The gloss is a child of the bottle, so it is shown and hidden with it and lies over its
    // paint.
    Picture(Picture(art, "ColorBottle", Fill(), "cards/bottle_paint"), "Gloss", Fill(), "cards/bottle_gloss");
    Picture(well, "TierImage", TopLeft(2, 2, 42, 42));
    Label(face, "AssetName", BottomBar(4, 48, 8), "", 24).Get<Text>().isBold = true;
}

void AddLocks(Object& card, ClickHandler onBuy) {
    // Takes the same place as the well but is added after the face, so it shades the picture and
    // leaves the header and name clear.
    Object& veil = Hidden(Shape(card, "CardOverlay", WellPlace(), Theme::PLUM.WithAlpha(0.16f), CARD_RADIUS - BORDER));
    Icon(veil, "Lock", TopRight(6, 6, 36, 36), "lock", Theme::SOFT_PLUM);

    Object& coinLock = Hidden(Node(card, "LockImages"));
    // Low on the well, under the lifted picture; it reaches further than it shows.
    CaptionOf(Pill(coinLock, "UnlockButton", Bottom(0, 44, 148, 52), Flavors::GOLD, COIN_ART, "0", std::move(onBuy)))
        .GetObject()
        .name = "CostText";
}

void Animate(Animator& animator) {
    // Init has no motion and is where the other states end up. Down holds a tilt of 2 degrees
    // until the flag clears, while Click and Appear play once.
    animator.Triggered("Init").When("Down", true, "Down");
    animator.State("Down").Turn({{0, 0}, {0.1, -2}}).When("Down", false, "Init");
    animator.Triggered("Click").Turn({{0, 0}, {0.07, 6}, {0.18, -5}, {0.28, 3}, {0.38, 0}}).Then("Init");
    animator.Triggered("Appear")
        .Scale({{0, 0.3}, {0.45, 1, Ease::BackOut}})
        .Turn({{0, -14}, {0.3, 5}, {0.55, 0}})
        .Then("Init");
}

}  // namespace

Object& BuildAlbumCard(Object& parent, std::string name, AlbumCard::Handlers handlers) {
    Object& object = NeverDull(Clickable(Node(parent, std::move(name), Sized(CARD_SIZE.x, CARD_SIZE.y))));
    object.Add<CanvasGroup>();

    // The animator turns and scales this inner body only, so the outer object keeps the place and
    // size that the row gave it.
    Object& body = Node(object, "CardTransform");
    Animate(body.Add<Animator>());
    Object& glow = Hidden(Pulse(Glow(body, "GlowAfterGacha", Fill(-10), Theme::GOLD, CARD_RADIUS + 10), 1.04f));
    glow.Get<Image>().softness = 12;
    AddFace(body);
    // The handle is to the object, because AlbumCard is added only further down; it is fetched on
    // the click.
    AddLocks(body, [owner = Handle(object)] { owner->Get<AlbumCard>().UnlockItemHere(); });

    const Handle card = object.Add<AlbumCard>(CardLook(), std::move(handlers));
    object.Get<Button>().clicked.Connect([card] { card->Zoom(); });
    return object;
}

Template CardRowTemplate(AlbumCard::Handlers handlers) {
    return [handlers = std::move(handlers)](Object& list) -> Object& {
        Object& row = Node(list, "CardRow", TopBar(0, CARD_ROW_HEIGHT));
        row.Add<CanvasGroup>();
        // The handlers are copied for each card and not moved, since the template is called again
        // for further rows.
        for (const float column : {-1.0f, 0.0f, 1.0f})
            Place(BuildAlbumCard(row, "NoCard", handlers), Center(column * COLUMN_PITCH, 0, CARD_SIZE.x, CARD_SIZE.y));
        row.Add<CardRow>();
        return row;
    };
}

}  // namespace quelmora
