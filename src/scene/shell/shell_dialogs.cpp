/*
 * Builds the about, update and exit dialogs in the stage's dialog layer. Each builder fills the
 * dialog's body and then ties its buttons to the component or functions that carry out the choice.
 * Nothing here opens a dialog; the about panel, for one, is opened by its button in the main menu.
 */
#include "scene/shell/shell_scene.h"

#include "scene/kit/kit.h"
#include "shell/dialogs/about_panel.h"
#include "shell/dialogs/exit_dialogs.h"
#include "shell/dialogs/modal_dialogs.h"

namespace quelmora {

namespace {

void BuildAboutPanel(Object& dialogs) {
    // The main menu finds this panel by its name, so the two have to change together.
    Object& panel = Dialog(dialogs, "AboutPanel", {540, 720}, "About");
    // Added before the contents, unlike most managers, because the link button below needs a
    // handle to it.
    auto& about = panel.Add<AboutPanel>();
    Object& body = BodyOf(panel);
    Bob(Picture(body, "Logo", Top(0, 0, 260, 220), "brand/mascot"), 6);
    Label(body, "GameName", TopBar(226, 72), "Quelmora", Theme::HUGE_TEXT, Theme::GRAPE_INK);
    Label(body, "Blurb", TopBar(304, 130),
          "Squish, stir and stretch.\nHold the right mouse button for a second finger!", 26);
    Label(body, "VersionNumber", BottomBar(20, 40), "", Theme::SMALL_TEXT, Theme::SOFT_PLUM);
    DialogButton(panel, "InstagramLink", Flavors::PINK, "camera", "Follow us",
                 [about = Handle(about)] { about->OpenInstagram(); });
    // The panel is hidden first, and only then is the rating reminder asked for, so that it does
    // not come up behind or over the about panel.
    DialogClose(panel, "AboutCloseButton", [close = Hides(panel)] {
        close();
        ExitDialogs::RateUsDialogOn();
    });
}

void BuildUpdatePanel(Object& dialogs) {
    Object& panel = Dialog(dialogs, "UpdatePanel", {540, 540}, "Update needed");
    Icon(BodyOf(panel), "Gift", Top(0, 10, 140, 140), "gift", Theme::PINK);
    Label(BodyOf(panel), "Message", Fill(0, 160, 0, 0),
          "This gift requires a newer app version. Update Quelmora, then open it again.");
    // The instance is fetched on the click, so ModalDialogs need not exist yet while the scene is
    // being built.
    ClosesDialog(DialogButton(panel, "UpdateButton", Flavors::YES, "check", "OK",
                              [] { ModalDialogs::Instance().OnUpdateClick(); }));
}

void BuildExitPanel(Object& dialogs) {
    Object& panel = Dialog(dialogs, "ExitPanel", {540, 540}, "Leaving?");
    Picture(BodyOf(panel), "Mascot", Top(0, 0, 240, 200), "brand/mascot");
    Label(BodyOf(panel), "Message", Fill(0, 204, 0, 0), "Your slimes will wait for you.\nExit the game?");
    ClosesDialog(DialogAnswers(panel, {"ExitNoButton", Flavors::YES, "play", "Stay", ExitDialogs::ExitNo},
                               {"ExitYesButton", Flavors::NO, "exit", "Exit", ExitDialogs::ExitYes}));
}

}  // namespace

void BuildShellDialogs(const Stage& stage) {
    BuildAboutPanel(stage.dialogs);
    BuildUpdatePanel(stage.dialogs);
    BuildExitPanel(stage.dialogs);
}

}  // namespace quelmora
