/*
 * Gives an activity its own texture to paint: the constructor puts it on the slime, and the static
 * helpers turn a finger into a texel of it.
 */
#include "fun/slime_canvas.h"

#include "core/util/textures.h"
#include "engine/input/input.h"
#include "slime/slimer.h"

namespace quelmora {

SlimeCanvas::SlimeCanvas(const Texture& picture) : texture(GameUtils::TextureToReadable(picture)) {
    texture->name = "__user";
    TextureScaler::Scale(*texture, SIDE, SIDE);
    // Read after scaling, so that the pixels are 256 by 256, as TexelAt expects.
    pixels = texture->GetPixels();

    MaterialPtr& material = Slimer::Instance().Look().Materials().at(0);
    // Replacing the slot with a copy keeps the changes below off the material that was there.
    material = std::make_shared<Material>(*material);
    material->name = "GuessMaterial";
    material->SetTexture(texture);
    material->TileAboutCenter(1);
}

const Finger* SlimeCanvas::DrawingFinger() {
    const std::vector<Finger>& fingers = Input::Instance().fingers;
    const bool isOnSlime = !fingers.empty() && Slimer::Instance().Fingers().IsTouchingSlime(fingers.front());
    return isOnSlime ? &fingers.front() : nullptr;
}

glm::ivec2 SlimeCanvas::TexelAt(Vec2 screenPoint) {
    // A coordinate of 1 gives 255, the last texel; 0.5 gives 127.5, which rounds to the even 128.
    return glm::roundEven(Slimer::Instance().Fingers().ScreenToTexture(screenPoint) * (SIDE - 1.0f));
}

}  // namespace quelmora
