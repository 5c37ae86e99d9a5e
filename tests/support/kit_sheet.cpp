/*
 * Builds one screen of sample widgets from the kit, with fixed texts and numbers. The entry point
 * lays a backdrop on the canvas, and three helpers fill it from the top down: header, controls,
 * then a scrolling list below them. The dialog goes on the canvas itself, as a later sibling of
 * the backdrop. The builders hand back the object they made, so the steps after them can change a
 * component on it or hang children in it.
 */
#include "support/kit_sheet.h"
#include "scene/kit/kit.h"

namespace quelmora {

namespace {

void AddHeader(Object& sheet) {
    RoundButton(sheet, "Back", TopLeft(24, 24, 80, 80), Flavors::PLAIN, "back");
    Ribbon(sheet, "Title", Top(0, 22, 400, 92), "Sweet Shop");
    RoundButton(sheet, "Music", TopRight(24, 24, 80, 80), Flavors::PINK, "music_on");
    Badge(sheet, "Coins", TopLeft(24, 130, 160, 48), Flavors::PLAIN, COIN_ART, "12,500");
    Badge(sheet, "Energy", TopLeft(200, 130, 110, 48), Flavors::GRAPE, ENERGY_ART, "5");
    ProgressBar(sheet, "Progress", TopRight(24, 134, 288, 40)).Get<Slider>().SetValue(0.6f);
}

void AddControls(Object& sheet) {
    Object& pills = Node(sheet, "Pills", TopBar(200, Theme::BUTTON_HEIGHT, Theme::MARGIN));
    Pill(pills, "Play", Cell(0, 3, Theme::GAP), Flavors::YES, "play", "Play");
    Pill(pills, "Gift", Cell(1, 3, Theme::GAP), Flavors::SKY, "gift", "Gift");
    // Switched off after it is built, so the row shows a disabled pill beside two live ones.
    Pill(pills, "Off", Cell(2, 3, Theme::GAP), Flavors::YES, "lock", "Soon").Get<Button>().interactable = false;

    // Eight swatches of 78 units take 624 before any gaps, more than the 592 of a card in the
    // shelf.
    Object& swatches = HorizontalList(sheet, "Swatches", TopBar(296, 108));
    for (const float hue : {0.0f, 0.08f, 0.15f, 0.35f, 0.5f, 0.6f, 0.75f, 0.9f}) {
        Swatch(ContentOf(swatches), "Swatch", Sized(78, 78), ToColor(Hsv{hue, 0.7f, 1}));
    }
    TextField(sheet, "Name", TopLeft(24, 410, 340, 76), "Name your slime");
    Headline(sheet, "Cheer", TopRight(24, 410, 240, 76), "Stir it up!");
}

void AddShelf(Object& sheet) {
    struct Offer {
        const char* icon;
        const char* name;
        const char* note;
    };
    // The samples differ in what they ask of the text layout: notes with bold and colour tags,
    // right-to-left text with brackets and a digit, accented letters in a long name, and a short
    // plain entry.
    const Offer offers[] = {{"jar", "Fluffy Cloud", "Soft and light, and it <b>never</b> sticks to your fingers"},
                            {"heart", "סליים ורוד", "מתנה מחברה (3 צנצנות) בשבילך!"},
                            {"sparkle", "Crème brûlée with extra glitter", "Now <color=#A81E62>half price</color>"},
                            {"cards", "Card pack", "Three surprises"}};
    Object& shelf = VerticalList(sheet, "Shelf", Fill(0, 496, 0, 0));
    // Twenty cards are dealt from four offers by remainder: card 5 takes offers[1], and each offer
    // comes up five times. The cards share the name "Offer", so a name alone doesn't tell them
    // apart.
    for (std::size_t i = 0; i < 20; ++i) {
        const Offer& offer = offers[i % std::size(offers)];
        Object& card = Card(ContentOf(shelf), "Offer", Sized(592, 132));
        Icon(Shape(card, "Well", Left(16, 0, 100, 100), Theme::WELL, 22), "Icon", Fill(18), offer.icon, Theme::GRAPE);
        Label(card, "Name", TopLeft(132, 16, 270, 44), offer.name, Theme::HEADING_TEXT, Theme::PLUM, TextAlign::Left);
        Object& note = Label(card, "Note", TopLeft(132, 62, 270, 54), offer.note, Theme::SMALL_TEXT, Theme::SOFT_PLUM,
                             TextAlign::Left);
        // Without this the bold and colour tags in the notes would be shown as plain characters.
        note.Get<Text>().isRichText = true;
        Pill(card, "Buy", Right(16, 0, 160, 76), Flavors::GOLD, COIN_ART, "250");
        // The negative offsets let the badge stick out 8 units past the card's top left corner.
        if (i == 0) Badge(card, "New", TopLeft(-8, -8, 76, 36), Flavors::NO, "", "NEW");
    }
}

void AddDialog(Object& canvas) {
    Object& dialog = Dialog(canvas, "DeleteDialog", {540, 460}, "Are you sure?");
    Icon(BodyOf(dialog), "Jar", Top(0, 8, 130, 130), "jar", Theme::PINK);
    Label(BodyOf(dialog), "Message", Fill(0, 146, 0, 0), "This slime will be gone for good, with all its sprinkles.");
    DialogButton(dialog, "Delete", Flavors::NO, "trash", "Delete");
    DialogButton(dialog, "Keep", Flavors::YES, "heart", "Keep");
    DialogClose(dialog, "Close");
}

}  // namespace

void BuildKitSheet(Object& canvas) {
    Object& sheet = Backdrop(canvas, "Sheet");
    AddHeader(sheet);
    AddControls(sheet);
    AddShelf(sheet);
    AddDialog(canvas);
}

}  // namespace quelmora
