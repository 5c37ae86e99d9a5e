#pragma once

#include "engine/input/finger.h"
#include "engine/render/texture.h"

namespace quelmora {

/// A small texture on a copy of the slime's material, for an activity to draw on. It stays there until the next
/// slime is loaded.
class SlimeCanvas {
public:
    /// Of the slimes that can be drawn on.
    static constexpr int SOURCE_SIDE = 512;
    /// Half of that, because all of it is uploaded after every dab.
    static constexpr int SIDE = 256;

    /// Dresses the slime in a copy of the picture.
    explicit SlimeCanvas(const Texture& picture);

    /// The oldest finger, if that is on the slime.
    static const Finger* DrawingFinger();

    /// The texel under a point of the screen; it may lie outside the picture.
    static glm::ivec2 TexelAt(Vec2 screenPoint);

    /// Shows what has been drawn on `pixels`.
    void Upload() { texture->SetPixels(pixels); }

    Pixels pixels;

private:
    TexturePtr texture;
};

}  // namespace quelmora
