/*
 * Draws the current slime's jar with a camera of its own and saves the result as the PNG that gets
 * shared. Refresh starts a routine that waits until no change of slime is in progress, renders,
 * puts the picture in the share panel and writes the file. The ready flag is raised only by a
 * successful write, so after a failed one sharing stays blocked and the next Refresh tries again.
 */
#include "collection/social/share_image.h"

#include "collection/social/share_controls.h"
#include "core/util/interface.h"
#include "core/util/textures.h"
#include "engine/render/camera.h"
#include "engine/render/image_codec.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "platform/support/log.h"
#include "shell/screens/slime_switcher.h"
#include "slime/slimer.h"
#include "widgets/jars/canister_holder.h"

namespace quelmora {

void ShareImage::OnCreate() {
    createRecordPanel = SceneObject("RecordCutoutCanvas").DeepChild("CreateRecordPanel");
    recCamera = SceneObject("RecCamera");
    createRecordPanel->SetActive(false);
    recCamera->SetActive(false);
}

void ShareImage::Refresh() {
    if (!shareImageReady) StartRoutine(RenderShareImage());
}

// Drawing and writing take a frame each, so that the slime doesn't stutter. A change of slime enters play twice, and
// only the last request is served.
Routine ShareImage::RenderShareImage() {
    const int request = ++latestRequest;
    // Waits at least one frame even when no change is running, so a second request from the same
    // frame can still replace this one: 1 wakes, finds latestRequest at 2 and ends.
    do {
        co_await NextFrame{};
    } while (SlimeSwitcher::Instance().IsChangeInProgress());
    if (request != latestRequest) co_return;

    const TexturePtr picture = TakePicture();
    GameUtils::FindInCanvas("ShareCanisterPanel").DeepChild<Image>("CreateShareImage").texture = picture;
    co_await NextFrame{};
    // Asked again, because a newer request may have come in during the frame just waited.
    if (request == latestRequest) Write(*picture);
}

TexturePtr ShareImage::TakePicture() {
    createRecordPanel->DeepChild<CanisterHolder>("CanisterHolder").Set(Slimer::Instance());
    createRecordPanel->SetActive(true);
    recCamera->SetActive(true);
    // The panel was switched on just now, so its layout is brought up to date before the camera
    // draws it.
    createRecordPanel->FindInParents<Canvas>()->UpdateLayout();
    TexturePtr picture = GameUtils::RenderToTexture(recCamera->Get<Camera>(), SIZE, SIZE);
    recCamera->SetActive(false);
    createRecordPanel->SetActive(false);
    return picture;
}

void ShareImage::Write(const Texture& picture) {
    ShareControls& controls = ShareControls::Instance();
    controls.InitShare(
        "share.png", "ShareCanister",
        "Wow! I Made this slime with the Quelmora app! Check it out here: " + Device().config.slimePageUrl);
    try {
        Device().files->Write(controls.GetShareImagePath(),
                              EncodePng(picture.GetPixels(), Alpha::Drop, Packing::Quick));
    } catch (const FileError& error) {
        return Log::Warning("Unable to save the share image: {}", error.what());
    }
    Log::Info("Share image saved to: {}", controls.GetShareImagePath());
    shareImageReady = true;
}

}  // namespace quelmora
