/*
 * Lays out the hidden panel for a finished picture, with buttons to save it, send it or make it
 * the wallpaper, and a separate canvas with the mascot and the game's name. The handlers look up
 * FunDonePanel when they run, so they can be connected before that component is added in the last
 * step.
 */
#include "scene/fun/fun_area.h"

#include "collection/pictures/fun_done_panel.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout/aspect_fitter.h"
#include "scene/fun/fun_kit.h"
#include "shell/hints/modal_panel.h"

namespace quelmora {

namespace {

FunDonePanel& Panel() { return FunDonePanel::Instance(); }

// The canvas has its own layer and camera and stays inactive here. It is returned so that the
// panel's component can be given it.
Canvas& BuildWatermark(Object& root) {
    Object& object = root.AddChild("FunWatermarkCanvas");
    object.layer = Layer::FunWatermark;
    auto& canvas = object.Add<Canvas>(MainCamera(), Vec2(640, 1136));
    Picture(object, "Mascot", BottomRight(250, 24, 96, 84), "brand/mascot");
    Headline(object, "GameName", BottomRight(20, 24, 230, 76), "Quelmora");
    object.SetActive(false);
    return canvas;
}

}  // namespace

void BuildFinishedPicture(const Stage& stage) {
    Object& panel = Hidden(Backdrop(stage.dialogs, "FunDonePanel"));
    panel.Add<ModalPanel>();
    Object& safeArea = SafeArea(panel);
    Ribbon(safeArea, "Title", Top(0, 22, 400, 92), "Your picture");
    ClosesDialog(CloseButton(safeArea, "FunDoneCloseButton", [] { Panel().OnClose(); }));

    // The easel holds the margins, while its child is the part that pops in and is fitted.
    Object& frame = PopIn(Node(Node(safeArea, "Easel", Fill(60, 146, 60, 270)), "Frame"));
    frame.Add<AspectFitter>();
    // The mount reaches 12 beyond the frame on each side and is added before the painting, so it
    // shows as a white border around it.
    Card(frame, "Mount", Fill(-12), WHITE);
    Shape(frame, "PaintingImage", Fill(), WHITE, 22);

    Object& keep = Row(safeArea, "Keep", BottomBar(134, Theme::BUTTON_HEIGHT));
    Pill(keep, "SaveButton", Sized(260, Theme::BUTTON_HEIGHT), Flavors::SKY, "save", "Save", [] { Panel().OnSave(); });
    Pill(keep, "WallpaperButton", Sized(310, Theme::BUTTON_HEIGHT), Flavors::PINK, "wallpaper", "Wallpaper",
         [] { Panel().OnSetWallpaper(); });
    Pill(keep, "iMessageButton", Sized(260, Theme::BUTTON_HEIGHT), Flavors::GRAPE, "send", "Message",
         [] { Panel().OnShare("iMessage"); });
    Pill(safeArea, "ShareButton", Bottom(0, 30, 586, Theme::BUTTON_HEIGHT), Flavors::YES, "share", "Share",
         [] { Panel().OnShare("Share"); });
    panel.Add<FunDonePanel>(BuildWatermark(stage.root));
}

}  // namespace quelmora
