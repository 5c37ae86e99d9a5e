/*
 * Sets up a slime in a running engine and drives it with a simulated finger. Positions are given
 * on the sheet and turned into pixels by the main camera. The engine and the stirring share one
 * frame rate, which is what makes a circle last a second.
 */
#include "support/slime_fixture.h"

#include <cmath>
#include <numbers>

#include "engine/render/image_codec.h"
#include "engine/render/renderer.h"
#include "platform/files.h"
#include "slime/slime_rig.h"

namespace quelmora {
namespace {

constexpr int FRAME_RATE = 30;

}  // namespace

// The base class comes first, so the engine is there when the slime is put under its root.
// `slimer` merely refers to the component in the scene.
SlimeFixture::SlimeFixture(DeviceOptions options)
    : EngineFixture(std::move(options)), slimer(Instantiate(BuildSlime, Root()).Get<Slimer>()) {
    SetTargetFrameRate(FRAME_RATE);
}

void SlimeFixture::Show(std::string_view name) {
    slimer.ChangeSlime(name);
    RunSeconds(0.3);
}

Vec2 SlimeFixture::OnScreen(Vec2 sheetPoint) { return MainCamera().WorldToScreen({sheetPoint, 0}); }

Vec2 SlimeFixture::Stir(int frames) {
    const auto pointAt = [](int frame) {
        // A circle of radius 1 on the sheet: frame 0 is at (1, 0), frame 15 at (-1, 0), and frame
        // 30 is back at the start.
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(frame) / FRAME_RATE;
        return OnScreen({std::cos(angle), std::sin(angle)});
    };
    FingerDown(pointAt(0));
    for (int frame = 1; frame <= frames; ++frame) FingerMove(pointAt(frame));
    return pointAt(frames);
}

void SlimeFixture::SaveScreenshot(const std::filesystem::path& png) {
    Device().files->Write(png, EncodePng(Renderer::Instance().CaptureScreen(), Alpha::Drop));
}

}  // namespace quelmora
