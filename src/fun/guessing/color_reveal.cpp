/*
 * Paints the hidden colour over the mystery picture as the slime is stirred. Both ways of stirring
 * end in PaintAt, which dabs the canvas according to stirTime, uploads it and lets the time grow.
 * FollowFinger serves until NeedsStirring turns false; FollowSpiral then covers the rest with the
 * colour fully out.
 */
#include "fun/guessing/color_reveal.h"

#include "core/util/developer_keys.h"
#include "core/util/textures.h"
#include "engine/render/camera.h"
#include "engine/scene/game_clock.h"
#include "slime/slimer.h"

namespace quelmora {

namespace {

Pixels SlimeInHue(float hue) {
    Pixels pixels(SlimeCanvas::SOURCE_SIDE, SlimeCanvas::SOURCE_SIDE);
    Slimer::Instance().Look().Tint().ChangeArrayHueSaturation(pixels, hue, 0, 0);
    Texture texture(std::move(pixels));
    // Scaled to the side of the canvas, because Dab reads both pictures at the same texel.
    TextureScaler::Scale(texture, SlimeCanvas::SIDE, SlimeCanvas::SIDE);
    return texture.GetPixels();
}

/// Raises the slime there and draws it toward the middle.
void Whirl(Vec2 screenPoint) {
    constexpr float LIFT = 1.2f;
    constexpr float STRENGTH = 0.3f;
    const glm::ivec2 last{Grid::X_MAX - 1, Grid::Y_MAX - 1};
    const Vec2 place = Slimer::Instance().Fingers().ScreenToTexture(screenPoint);
    const glm::ivec2 vertex = glm::clamp(glm::ivec2(glm::roundEven(place * Vec2(last))), glm::ivec2(1), last - 1);
    // The minus points inward: at 0.9 across, the push in x is 0.4 * -0.3 = -0.12.
    Slimer::Instance().Sheet().Poke(vertex.x, vertex.y, Vec3(place - 0.5f, LIFT) * -STRENGTH);
}

}  // namespace

ColorReveal::ColorReveal(SlimeCanvas mystery, float hue) : canvas(std::move(mystery)), finalPixels(SlimeInHue(hue)) {}

void ColorReveal::FollowFinger() {
    constexpr float RUNS_OUT_FROM = 0.9f;
    if (GameUtils::IsEditorLeftShift()) stirTime += Reveal::FULL_DURATION;

    const Finger* finger = SlimeCanvas::DrawingFinger();
    // Time passes only while the finger moves, up to 0.9 of the full 15 seconds; from 13.5 on it
    // also runs by itself.
    if (finger && finger->ScreenDelta() != Vec2(0)) {
        PaintAt(finger->screenPosition, Reveal::Brush::Finger);
    } else if (Progress() > RUNS_OUT_FROM) {
        stirTime += DeltaTime();
    }
}

void ColorReveal::FollowSpiral(int frame) {
    const Vec2 point = Reveal::SpiralPoint(frame, MainCamera().PixelSize());
    Whirl(point);
    PaintAt(point, Reveal::Brush::Spiral);
}

void ColorReveal::PaintAt(Vec2 screenPoint, Reveal::Brush brush) {
    Reveal::Dab(canvas.pixels, finalPixels, SlimeCanvas::TexelAt(screenPoint), stirTime, brush);
    canvas.Upload();
    stirTime += DeltaTime();
}

}  // namespace quelmora
