/*
 * Builds what sharing a slime needs: a studio with its own camera and canvas, the dialog that
 * shows the resulting image, and an explanation of the camera. The dialog's buttons call
 * ShareControls, while the explanation only hides itself. ShareControls and ShareImage join the
 * managers last, when the objects are in place.
 */
#include "scene/collection/share_panels.h"

#include "collection/social/share_controls.h"
#include "collection/social/share_image.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "scene/kit/kit.h"
#include "scene/widgets/jars.h"
#include "shell/screens/housekeeping.h"

namespace quelmora {

namespace {

void BuildStudio(Object& root) {
    // The camera takes in the Cutout layer alone, so the canvas below has to be on that layer to
    // get into the picture. Picture and canvas share ShareImage::SIZE, which makes one canvas unit
    // one pixel.
    auto& camera = root.AddChild("RecCamera").Add<Camera>(1.0f, LayerMask{Layer::Cutout});
    camera.fixedSize = glm::ivec2(ShareImage::SIZE);
    camera.background = Theme::LAVENDER;
    Object& canvas = root.AddChild("RecordCutoutCanvas");
    canvas.layer = Layer::Cutout;
    canvas.Add<Canvas>(camera, Vec2(ShareImage::SIZE));

    Object& panel = Node(canvas, "CreateRecordPanel");
    Shape(panel, "Disc", Center(0, 30, 540, 540), Theme::CREAM, FULLY_ROUND);
    Icon(panel, "Sparkle", TopLeft(30, 36, 84, 84), "sparkle", Theme::GOLD);
    Icon(panel, "Sparkle", BottomRight(30, 120, 64, 64), "sparkle", Theme::SKY);
    Icon(panel, "Heart", TopRight(36, 50, 64, 64), "heart", Theme::PINK);
    Icon(panel, "Star", BottomLeft(34, 130, 56, 56), "star", Theme::MINT);
    JarHolder(panel, "CanisterHolder", Center(0, 44, 380, 456));
    Ribbon(panel, "Brand", Bottom(0, 16, 400, 92), "Quelmora");
}

// "SharePanel" holds the slime still for as long as the dialog is up. The social panel makes room for it.
void BuildShareDialog(Object& dialogs, Object& socialArea) {
    Object& dialog = Dialog(Node(dialogs, "SharePanel"), "ShareCanisterPanel", {560, 716}, "Show it off!");
    // The card is 488 units square, and the inset of 10 on each side leaves 468 for the image,
    // with the card as its white frame.
    Object& frame = Card(BodyOf(dialog), "ShareImage", Sized(488, 488), WHITE, 28);
    Picture(frame, "CreateShareImage", Fill(10)).Get<Image>().cornerRadius = 20;
    DialogButton(dialog, "ShareSendButton", Flavors::YES, "share", "Share",
                 [] { ShareControls::Instance().OnShareRecording("Share"); });
    DialogClose(dialog, "ShareCloseButton", ShareControls::OnShareClose);
    Housekeeping::Instance().Add(dialog, Housekeeping::Rule::StepsAside, socialArea);
}

void BuildExplanation(Object& dialogs) {
    Object& dialog = Dialog(dialogs, "ShareOnboardPanel", {540, 500}, "Say cheese!");
    Pulse(Icon(BodyOf(dialog), "Camera", Top(0, 6, 140, 140), "camera", Theme::GRAPE));
    Label(BodyOf(dialog), "Message", Fill(0, 150, 0, 0),
          "The camera takes a picture of your slime in its jar, for you to share with friends.");
    ClosesDialog(DialogButton(dialog, "ShareOnboardOkButton", Flavors::YES, "check", "Got it", Hides(dialog)));
}

}  // namespace

void BuildSharePanels(const Stage& stage) {
    BuildStudio(stage.root);
    // "SocialArea" is looked up among the screens, so it has to be there before the share panels
    // are built.
    BuildShareDialog(stage.dialogs, stage.screens.DeepChild("SocialArea"));
    BuildExplanation(stage.dialogs);
    stage.managers.Add<ShareControls>();
    stage.managers.Add<ShareImage>();
}

}  // namespace quelmora
