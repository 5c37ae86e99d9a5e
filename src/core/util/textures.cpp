/*
 * Makes and alters pictures as arrays of pixels in memory: the pixels are read out of a texture,
 * worked on, and then stored back or wrapped in a new one. Smooth scaling goes through Resample,
 * which takes the part to read as two corners, while the stretched copy, the crop and the quarter
 * turn move single pixels. Scaled and CropAndScale first make a texture of their own and hand that
 * to Scale, which works in place, so the caller's picture stays as it was. Widths and heights must
 * be above zero, because they are divided by.
 */
#include "core/util/textures.h"

#include <cmath>
#include <utility>

#include "core/util/resample.h"
#include "engine/render/image_codec.h"
#include "engine/render/renderer.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "platform/window.h"

namespace quelmora {

namespace {

/// Enough for a phone's camera.
constexpr int LARGEST_PHOTO_SIDE = 8192;

float Aspect(Vec2 size) { return size.x / size.y; }

// One factor for both sides keeps the shape, and a picture that already fits is never enlarged.
// 4000 x 1000 with a limit of 1000 gives 0.25, so 1000 x 250. The floor of one pixel keeps a very
// thin picture from rounding to nothing: a height of 1 would become 0.25 and then 0.
Pixels ShrinkToFit(Pixels pixels, int largestSide) {
    const Vec2 size(pixels.width, pixels.height);
    const float factor = static_cast<float>(largestSide) / std::max(size.x, size.y);
    if (factor >= 1) return pixels;
    return Resample(pixels, Vec2(0), size, glm::max(glm::round(size * factor), 1.0f));
}

}  // namespace

namespace GameUtils {

TexturePtr RenderToTexture(const Camera& camera, int width, int height, std::optional<LayerMask> layers,
                           TexturePtr resTx) {
    const glm::ivec2 size(width, height);
    // Checked before the capture, so a texture of the wrong size is left untouched.
    if (resTx && resTx->Size() != size) throw std::logic_error("resTx dimensions differ from specified width / height");

    Pixels seen = Renderer::Instance().Capture(camera, size, layers.value_or(camera.layers));
    if (!resTx) return std::make_shared<Texture>(std::move(seen));
    resTx->SetPixels(std::move(seen));
    return resTx;
}

TexturePtr CaptureFrame(Camera& camera) {
    const glm::ivec2 screen = Device().window->Size();
    // The exchange sets black and keeps the old background, which may be empty, to be put back
    // after the capture.
    const std::optional<Color> background = std::exchange(camera.background, BLACK);
    TexturePtr frame = RenderToTexture(camera, screen.x, screen.y);
    camera.background = background;
    return frame;
}

void SetPixelArea(Texture& picture, int x, int y, Color color, int size) {
    // Both corners are inclusive. At (0, 0) with a size of 2 the columns run from 0 to 2. A square
    // wholly off the picture gets a first beyond its last, so the loops do nothing.
    const glm::ivec2 first = glm::max(glm::ivec2(x, y) - size, 0);
    const glm::ivec2 last = glm::min(glm::ivec2(x, y) + size, picture.Size() - 1);
    Pixels pixels = picture.GetPixels();
    for (int row = first.y; row <= last.y; ++row) {
        for (int column = first.x; column <= last.x; ++column) pixels.At(column, row) = ToColor32(color);
    }
    picture.SetPixels(std::move(pixels));
}

TexturePtr TextureToReadable(const Texture& texture) {
    return std::make_shared<Texture>(texture.GetPixels(), texture.name, texture.wrap);
}

TexturePtr ResizeTexture(const Texture& source, int width, int height) {
    const Pixels& pixels = source.GetPixels();
    // Takes the source pixel under the middle of the new one, in whole numbers. From 4 pixels to
    // 2, pixel 0 reads 1 * 4 / 4 = 1 and pixel 1 reads 3 * 4 / 4 = 3. The result stays below
    // sourceLength for any `at` below length.
    const auto nearest = [](int at, int length, int sourceLength) {
        return (2 * at + 1) * sourceLength / (2 * length);
    };
    Pixels resized(width, height);
    for (int y = 0; y < height; ++y) {
        const int sourceY = nearest(y, height, pixels.height);
        for (int x = 0; x < width; ++x) resized.At(x, y) = pixels.At(nearest(x, width, pixels.width), sourceY);
    }
    return std::make_shared<Texture>(std::move(resized));
}

TexturePtr LoadImageAtPath(const std::string& path, int largestSide) {
    try {
        return std::make_shared<Texture>(
            ShrinkToFit(DecodeImage(Device().files->Read(path), LARGEST_PHOTO_SIDE), largestSide));
    } catch (const std::runtime_error& error) {
        // Only runtime errors end here as null, which callers must check for; other exceptions
        // pass through.
        Log::Warning("Unable to load picture {}: {}", path, error.what());
        return nullptr;
    }
}

}  // namespace GameUtils

namespace TextureScaler {

// On the processor rather than by drawing into a target: the pixels come out the same whichever driver draws, and
// the picture, which is wanted in memory, needs no trip to the graphics card and back.
void Scale(Texture& picture, int width, int height, bool flipX, bool flipY) {
    const Vec2 size = picture.Size();
    const float source = Aspect(size);
    const float target = Aspect(Vec2(width, height));
    const Vec2 overflow = source > target ? Vec2(source - target, 0) : Vec2(0, 1 / source - 1 / target);

    // A negative half swaps the two corners on its axis, which mirrors the picture: an uncut width
    // of 200 is then read from 200 to 0.
    const Vec2 halfShown = size / (1.0f + overflow) / 2.0f * Vec2(flipX ? -1 : 1, flipY ? -1 : 1);
    picture.SetPixels(Resample(picture.GetPixels(), size / 2.0f - halfShown, size / 2.0f + halfShown, {width, height}));
}

TexturePtr Scaled(const Texture& picture, int width, int height, bool flipX, bool flipY) {
    TexturePtr copy = GameUtils::TextureToReadable(picture);
    Scale(*copy, width, height, flipX, flipY);
    return copy;
}

TexturePtr CropAndScale(const Texture& picture, int width, int height) {
    const glm::ivec2 size = picture.Size();
    const float target = Aspect(Vec2(width, height));
    const Vec2 exactCrop = Aspect(size) < target ? Vec2(size.x, size.x / target) : Vec2(size.y * target, size.y);
    // Rounding could give 0 or exceed the picture by a pixel; the clamp keeps the copy below
    // within bounds. 200 x 100 for a square gives a crop of 100 x 100 with its corner at (50, 0).
    const glm::ivec2 crop = glm::clamp(glm::ivec2(glm::round(exactCrop)), glm::ivec2(1), size);
    const glm::ivec2 corner = (size - crop) / 2;

    Pixels cropped(crop.x, crop.y);
    for (int y = 0; y < crop.y; ++y) {
        for (int x = 0; x < crop.x; ++x) cropped.At(x, y) = picture.GetPixels().At(corner.x + x, corner.y + y);
    }
    const auto result = std::make_shared<Texture>(std::move(cropped));
    Scale(*result, width, height);
    return result;
}

TexturePtr RotateCW(const Texture& picture) {
    const Pixels& source = picture.GetPixels();
    Pixels turned(source.height, source.width);
    for (int y = 0; y < turned.height; ++y) {
        // The sides swap, and each new row is an old column read from its last row to its first.
        // From 3 x 2, the new (0, 0) comes from (0, 1) and the new (1, 0) from (0, 0).
        for (int x = 0; x < turned.width; ++x) turned.At(x, y) = source.At(y, source.height - 1 - x);
    }
    return std::make_shared<Texture>(std::move(turned));
}

}  // namespace TextureScaler

}  // namespace quelmora
