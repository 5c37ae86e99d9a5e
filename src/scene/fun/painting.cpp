/*
 * Builds the finger painting screen: a title, a sliding palette of twelve paints, a Done button
 * and a dialog for closing. Each swatch hands its own image to ColorizeSlime when pressed. The
 * Done button and the dialog's Yes answer share one handler, so both ways of finishing behave
 * alike.
 */
#include "scene/fun/fun_area.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "fun/painting/colorize_slime.h"
#include "scene/fun/fun_kit.h"
#include "shell/hints/finger_panel.h"
#include "shell/screens/housekeeping.h"

namespace quelmora {

namespace {

constexpr float SWATCH = 80;

// The rainbow begins at red.
constexpr std::pair<const char*, Color> PAINTS[] = {
    {"ColorBtnDefault", FunPaints::PINK},     {"ColorRed", FunPaints::RED},     {"ColorOrange", FunPaints::ORANGE},
    {"ColorYellow", FunPaints::YELLOW},       {"ColorGreen", FunPaints::GREEN}, {"ColorRainbow", FunPaints::RED},
    {"ColorTurquoise", FunPaints::TURQUOISE}, {"ColorBlue", FunPaints::BLUE},   {"ColorPurple", FunPaints::PURPLE},
    {"ColorBrown", FunPaints::BROWN},         {"ColorBlack", FunPaints::BLACK}, {"ColorWhite", WHITE}};
// Six swatches of 80 with five gaps of 15 take 555 of the tray's width of 600.
constexpr int PAINTS_IN_A_ROW = 6;

void BuildPalette(Object& panel) {
    // The tray's top edge is 20 + 208 = 228 above the bottom of its parent, so a start 240 lower
    // hides it entirely below that edge.
    Object& tray = SlideIn(Card(panel, "Palette", Bottom(0, 20, 600, 208), Theme::CREAM, 48), {0, -240});
    Object* row = nullptr;
    int index = 0;
    for (const auto& [name, color] : PAINTS) {
        // A new row begins at indices 0 and 6, so `row` is set before its first use. The rows lie
        // 94 apart, which leaves 14 between swatches. A thirteenth paint would start a third row
        // on top of the second.
        if (index % PAINTS_IN_A_ROW == 0) row = &Row(tray, "Paints", MiddleBar(index == 0 ? 47 : -47, SWATCH), 15);
        ++index;
        Object& swatch = Swatch(*row, name, Sized(SWATCH, SWATCH), color);
        swatch.Get<Button>().clicked.Connect(
            [paint = Handle(swatch.Get<Image>())] { ColorizeSlime::Instance().OnChangeColor(*paint); });
    }
    // Added after the loop, once the swatch exists, so the spectrum lies over its red and leaves a
    // thin edge free.
    Picture(tray.DeepChild("ColorRainbow"), "Spectrum", Fill(3), "fun/rainbow");
    // The ring is 7 larger on each side and 7 wide, so its inner edge just meets the swatch.
    Ring(tray, "ColorSelector", Sized(SWATCH + 14, SWATCH + 14), Theme::GRAPE, 7);
}

}  // namespace

void BuildPainting(const Stage& stage) {
    const auto finish = [] { ColorizeSlime::Instance().OnDone(); };
    Object& panel = Node(stage.screens, "ColorizePanel");
    Object& safeArea = SafeArea(panel);
    Object& instructions = Node(safeArea, "StartPanel", Top(0, 124, 560, 64));
    instructions.Add<CanvasGroup>();
    Headline(instructions, "Title", Fill(), "Paint with your finger!");
    BuildPalette(safeArea);
    Pill(safeArea, "ColorizeDoneButton", TopRight(24, 24, 210, 76), Flavors::YES, "check", "Done", finish);

    Object& close = CloseButton(safeArea, "ColorizeCloseButton");
    Object& dialog = Dialog(panel, "CancelPanel", {540, 340}, "All finished?");
    Housekeeping::Instance().Add(dialog, Housekeeping::Rule::Hides, FingerPanel::Instance().GetObject());
    Label(BodyOf(dialog), "Message", Fill(), "You can keep your picture before you go.");
    DialogAnswers(dialog, {"NoButton", Flavors::PLAIN, "brush", "Paint on", Hides(dialog)},
                  {"YesButton", Flavors::YES, "check", "Finish", finish});
    // The cross only opens the dialog; nothing is finished until the player answers Yes.
    close.Get<Button>().clicked.Connect([dialog = Handle(dialog)] { dialog->SetActive(true); });
    stage.slime.Add<ColorizeSlime>();
}

}  // namespace quelmora
