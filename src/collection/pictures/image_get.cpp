/*
 * Tries out the photo gallery through touches on three vertical strips of the screen: the left one
 * saves a screenshot, the middle one picks an image and shows it in the scene for five seconds,
 * and the right one picks a video and plays it. PickImageOrVideo stands apart from the strips and
 * only logs what was picked. Results arrive in callbacks, where an empty path means that there is
 * nothing to show.
 */
#include "collection/pictures/image_get.h"

#include "core/util/textures.h"
#include "engine/assets/assets.h"
#include "engine/input/input.h"
#include "engine/render/image_codec.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "platform/launcher.h"
#include "platform/photo_gallery.h"
#include "platform/platform.h"

namespace quelmora {

namespace {

PhotoGallery& Photos() { return *Device().photos; }

void LogPermission(Permission permission) {
    Log::Info("Permission result: {}", permission == Permission::Granted ? "Granted" : "Denied");
}

}  // namespace

void ImageGet::OnUpdate() {
    constexpr int PICKED_SIZE = 512;
    const std::vector<Finger>& fingers = Input::Instance().fingers;
    // Only the first finger counts, and touches that began on the interface are left to it. The
    // test for an empty list must come first, since front() needs an element.
    if (fingers.empty() || !fingers.front().IsDown() || fingers.front().startedOverGui) return;

    const int x = static_cast<int>(fingers.front().screenPosition.x);
    const int width = Device().window->Size().x;
    // On a screen 1080 wide, x below 360 takes the screenshot, 360 to 719 picks an image, and 720
    // onwards a video. Only the two pickers wait for an open one to finish.
    if (x < width / 3) {
        StartRoutine(TakeScreenshotAndSave());
    } else if (!Photos().IsPicking()) {
        x < 2 * width / 3 ? PickImage(PICKED_SIZE) : PickVideo();
    }
}

Routine ImageGet::TakeScreenshotAndSave() {
    // Waits until the frame is fully drawn, so that the capture holds all of it.
    co_await EndOfFrame{};
    const Bytes png = EncodePng(Renderer::Instance().CaptureScreen(), Alpha::Drop);
    LogPermission(Photos().Save(png, "GalleryTest", "Image.png", [](bool success, const std::string& path) {
        Log::Info("Media save result: {} {}", success ? "True" : "False", path);
    }));
}

void ImageGet::PickImage(int maxSize) {
    LogPermission(
        Photos().Pick("Select a PNG image", "image/png", [self = Handle(this), maxSize](const std::string& path) {
            Log::Info("Image path: {}", path);
            // The component may be gone by the time the player has chosen, and the routine below
            // needs it alive.
            if (path.empty() || !self) return;
            if (TexturePtr picture = GameUtils::LoadImageAtPath(path, maxSize))
                return self->StartRoutine(ShowForAWhile(picture));
            Log::Info("Couldn't load texture from {}", path);
        }));
}

Routine ImageGet::ShowForAWhile(TexturePtr picture) {
    constexpr float DISTANCE = 2.5f;
    const Vec2 size = picture->Size();
    // A copy of the loaded material, so that setting the texture doesn't change the one other
    // objects may share.
    auto material = std::make_shared<Material>(*Assets::Instance().LoadMaterial("Materials/Picture"));
    material->SetTexture(std::move(picture));

    const Handle quad = Scene::Instance().Root().AddChild("PickedImage");
    quad->localPosition = MainCamera().GetObject().LocalToWorld({0, 0, DISTANCE});
    // The width stays 1 and the height follows the picture: 512 by 256 gives a height of 0.5.
    quad->localScale = {1, size.y / size.x, 1};
    quad->Add<MeshRenderer>(MakeQuad(), std::move(material));
    co_await Seconds{5};
    quad->Destroy();
}

void ImageGet::PickVideo() {
    LogPermission(Photos().Pick("Select a video", "video/*", [](const std::string& path) {
        Log::Info("Video path: {}", path);
        if (!path.empty()) Device().launcher->PlayVideo("file://" + path);
    }));
}

void ImageGet::PickImageOrVideo() {
    // Where the picker can't offer several kinds at once, the call does nothing.
    if (!Photos().CanPickSeveralKinds()) return;
    LogPermission(Photos().Pick("Select an image or video", "image/* video/*", [](const std::string& path) {
        Log::Info("Media path: {}", path);
        if (path.empty()) return;
        switch (Photos().KindOf(path)) {
            case MediaKind::Image: return Log::Info("Picked image");
            case MediaKind::Video: return Log::Info("Picked video");
            case MediaKind::Other: return Log::Info("Probably picked something else");
        }
    }));
}

}  // namespace quelmora
