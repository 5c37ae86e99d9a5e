/*
 * Builds a dialog as a tree of named objects: a scrim that carries the `ModalPanel`, a card in it,
 * and in the card a frame, a body, a button row and a ribbon. The later calls find these parts
 * again by name, so the names given in `Dialog` have to match those looked up further down.
 * Buttons come after the dialog: each one makes sure of the body's smaller size and divides the
 * row anew, and a closing button is registered with the panel above it.
 */
#include "scene/kit/dialog.h"

#include <algorithm>
#include <stdexcept>

#include "scene/kit/motions.h"
#include "shell/hints/modal_panel.h"

namespace quelmora {

namespace {

constexpr float RIBBON_HEIGHT = 92;
constexpr float RIBBON_END = 64;
constexpr float RIBBON_TAIL = 14;  // how far the ends hang below the band

constexpr float DIALOG_RADIUS = 44;
constexpr float FRAME_WIDTH = 8;
constexpr float PADDING = 32;
constexpr float HEAD_ROOM = 72;
constexpr Color DIALOG_WARMTH = Color::Rgb(0xFFF1F4);

constexpr float CLOSE_OVERHANG = 22;  // how far the cross reaches past the card's side
constexpr float CLOSE_RISE = 26;      // and past its top
constexpr float CLOSE_MARGIN = 4;     // from the edge of the screen, at least

}  // namespace

Object& Ribbon(Object& parent, std::string name, const Placement& placement, std::string title) {
    Object& ribbon = Node(parent, std::move(name), placement);
    ribbon.Add<Image>(Art("kit/ribbon")).sliceBorder = {RIBBON_END, 0};
    // Keeps the title on the band and off the tails: 64 - 16 = 48 from each side, 4 from the top
    // and 14 + 8 = 22 from the bottom, so its middle lies 9 above that of the ribbon.
    const Placement band = Fill(RIBBON_END - Theme::GAP, 4, RIBBON_END - Theme::GAP, RIBBON_TAIL + 8);
    Label(ribbon, "RibbonText", band, std::move(title), Theme::HEADING_TEXT, WHITE);
    return ribbon;
}

Object& Dialog(Object& parent, std::string name, Vec2 size, std::string title) {
    Object& dialog = FadeIn(Hidden(Scrim(parent, std::move(name))));
    dialog.Add<ModalPanel>();

    Object& card = PopIn(Card(dialog, "DialogCard", Sized(size.x, size.y), Theme::CREAM, DIALOG_RADIUS));
    card.Get<Image>().bottomTint = DIALOG_WARMTH;
    Ring(card, "DialogFrame", Fill(-1), Theme::PINK, FRAME_WIDTH, DIALOG_RADIUS);
    Node(card, "DialogBody", Fill(PADDING, HEAD_ROOM, PADDING, PADDING));
    Node(card, "DialogButtons", BottomBar(PADDING, Theme::BUTTON_HEIGHT, PADDING));
    // The negative distance lifts the ribbon 36.8 above the card's top; the other 55.2 stay within
    // the 72 that the body leaves free.
    Ribbon(card, "DialogRibbon", TopBar(-RIBBON_HEIGHT * 0.4f, RIBBON_HEIGHT, 52), std::move(title));
    return dialog;
}

Object& BodyOf(Object& dialog) { return dialog.DeepChild("DialogBody"); }

// Relies on the label being the ribbon's first child.
Text& TitleOf(Object& dialog) { return dialog.DeepChild("DialogRibbon").ChildAt(0).Get<Text>(); }

Object& DialogButton(Object& dialog, std::string name, const Flavor& flavor, std::string_view art, std::string text,
                     ClickHandler onClick) {
    // The same rectangle on each call, so a second button takes nothing more from the body.
    Place(BodyOf(dialog), Fill(PADDING, HEAD_ROOM, PADDING, PADDING + Theme::BUTTON_HEIGHT + Theme::GAP));
    Object& row = dialog.DeepChild("DialogButtons");
    Object& button = Pill(row, std::move(name), Fill(), flavor, art, std::move(text), std::move(onClick));
    // A cell's width depends on the count, so the older pills move too. With two, the first ends 8
    // before the row's middle and the second starts 8 after it.
    for (int i = 0; i < row.ChildCount(); ++i) Place(row.ChildAt(i), Cell(i, row.ChildCount(), Theme::GAP));
    return button;
}

Object& DialogAnswers(Object& dialog, Answer keep, Answer act) {
    // Cells go by child order from the left, so `keep` has to be added first.
    Object& kept = DialogButton(dialog, std::move(keep.name), keep.flavor, keep.art, std::move(keep.text),
                                std::move(keep.onClick));
    DialogButton(dialog, std::move(act.name), act.flavor, act.art, std::move(act.text), std::move(act.onClick));
    return kept;
}

Object& DialogClose(Object& dialog, std::string name, ClickHandler onClick) {
    Object& card = dialog.DeepChild("DialogCard");
    // A wide card leaves less room beside it: the cross keeps a little way from the edge of the narrowest screen,
    // even as it grows with the card that pops in.
    const float reach = (Theme::SCREEN_WIDTH / 2 - CLOSE_MARGIN) / (1 + PopSwing(card));
    // For a card 540 wide and less high, `reach` is about 298, which leaves 28 beside it, and the
    // overhang stays 22. At 592 wide only about 3.8 are left, and the cross moves in.
    const float overhang = std::min(CLOSE_OVERHANG, reach - card.Get<UiRect>().SizeDelta().x / 2);
    const Placement corner = TopRight(-overhang, -CLOSE_RISE, Theme::TOUCH_SIZE, Theme::TOUCH_SIZE);
    return ClosesDialog(
        RoundButton(card, std::move(name), corner, Flavors::NO, "close", onClick ? std::move(onClick) : Hides(dialog)));
}

Object& ClosesDialog(Object& button) {
    // The search goes upwards, so the button has to be inside the dialog already. A later call
    // replaces the button set before.
    auto* dialog = button.FindInParents<ModalPanel>();
    if (!dialog) throw std::logic_error(button.name + " closes no dialog");
    dialog->closeControl = button.Get<Button>();
    return button;
}

ClickHandler Hides(Object& object) {
    return [target = Handle(object)] { target->SetActive(false); };
}

}  // namespace quelmora
