/*
 * Builds the photo slime's interface: a row of controls, a working screen, the opening
 * instructions and a dialog for when photos may not be read. Choosing a first photo and choosing
 * another run the same `pick` handler. Done and the crosses all run the same `close`, so
 * Greenscreen has a single way out to handle.
 */
#include "scene/fun/fun_area.h"

#include <fmt/format.h>

#include "engine/ui/canvas_group.h"
#include "fun/photo/greenscreen.h"
#include "scene/fun/fun_kit.h"

namespace quelmora {

namespace {

void BuildNoPermission(Object& panel, const ClickHandler& close) {
    constexpr const char* ASK = "To melt a photo into a slime, Quelmora needs to see your photos.";
    Object& dialog = Dialog(panel, "NoPermissionPanel", {540, 600}, "Photos are locked");
    Object& body = BodyOf(dialog);
    Picture(body, "Art", Top(0, 0, 200, 170), "fun/photo");
    Icon(body, "Lock", Top(70, 110, 70, 70), "lock", Theme::BERRY);
    // Both texts are built on every platform and fill the same space below the art, so they can be
    // read only while one of them is switched off.
    Label(body, "DesciOS", Fill(0, 190, 0, 0), fmt::format("{} Open Settings, then Quelmora, and allow Photos.", ASK));
    Label(body, "DescAndroid", Fill(0, 190, 0, 0),
          fmt::format("{} Open Settings, then Apps, Quelmora and Permissions, and allow Photos.", ASK));
    DialogClose(dialog, "NoPermissionCloseButton", close);
}

}  // namespace

void BuildPhoto(const Stage& stage) {
    const auto pick = [] { Greenscreen::Instance().OnSelectClick(); };
    const auto close = [] { Greenscreen::Instance().OnClose(); };
    Object& panel = Node(stage.screens, "GreenscreenPanel");

    // The controls come first among the panel's children, so the working screen and the dialogs
    // lie over them.
    Object& controls = Row(SafeArea(panel), "GreenScreenUI", BottomBar(40, Theme::BUTTON_HEIGHT));
    controls.Add<CanvasGroup>();
    Pill(controls, "AnotherPhotoButton", Sized(280, Theme::BUTTON_HEIGHT), Flavors::PLAIN, "photo", "Another", pick);
    Pill(controls, "GreenscreenDoneButton", Sized(280, Theme::BUTTON_HEIGHT), Flavors::YES, "check", "Done", close);

    // The backdrop fills the panel and stops fingers, so the controls beneath cannot be pressed
    // while it shows. It gets a safe area of its own for the cross, which remains as the way out.
    CloseButton(SafeArea(Backdrop(panel, "WorkingPanel", Theme::BLUSH)), "WorkingCloseBtn", close);
    Object& instructions = Dialog(panel, "InstructionsPanel", {540, 580}, "Photo slime");
    Bob(Picture(BodyOf(instructions), "Art", Top(0, 10, 280, 230), "fun/photo"), 6);
    Label(BodyOf(instructions), "Message", Fill(0, 250, 0, 0),
          "Pick a photo, melt it into a slime and give it a squish!");
    DialogButton(instructions, "SelectPhotoButton", Flavors::YES, "photo", "Choose a photo", pick);
    DialogClose(instructions, "GreenscreenCloseButton", close);
    BuildNoPermission(panel, close);
    stage.slime.Add<Greenscreen>();
}

}  // namespace quelmora
