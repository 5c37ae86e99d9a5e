#pragma once

#include <optional>
#include <string>

#include "engine/render/texture.h"
#include "engine/scene/layer.h"

namespace quelmora {

class Camera;

namespace GameUtils {

/// What the camera sees now: of `layers`, or else of its own. `resTx`, of that size, is filled in place of a new one.
TexturePtr RenderToTexture(const Camera& camera, int width, int height, std::optional<LayerMask> layers = {},
                           TexturePtr resTx = nullptr);

/// What the camera sees on black, at the size of the screen.
TexturePtr CaptureFrame(Camera& camera);

/// Fills the square that reaches `size` pixels to each side of (x, y), as far as it lies on the picture.
void SetPixelArea(Texture& picture, int x, int y, Color color, int size = 0);

/// A copy that may be changed.
TexturePtr TextureToReadable(const Texture& texture);

/// A stretched copy, point sampled.
TexturePtr ResizeTexture(const Texture& source, int width, int height);

/// A PNG or JPEG file, shrunk so that no side exceeds `largestSide`; null, with a warning, when it can't be read.
TexturePtr LoadImageAtPath(const std::string& path, int largestSide);

}  // namespace GameUtils

namespace TextureScaler {

/// Smoothly, in place. A picture of another shape overflows the new size and loses its edges.
void Scale(Texture& picture, int width, int height, bool flipX = false, bool flipY = false);
TexturePtr Scaled(const Texture& picture, int width, int height, bool flipX = false, bool flipY = false);

/// The largest middle part of the new shape, scaled to the new size.
TexturePtr CropAndScale(const Texture& picture, int width, int height);

/// A copy, turned by a quarter.
TexturePtr RotateCW(const Texture& picture);

}  // namespace TextureScaler

}  // namespace quelmora
