/*
 * Prepares a photo's pixels for the slime, first padding them to suit the screen's shape and later
 * mixing them with the slime's texture.
 */
#include "fun/photo/photo_blend.h"

#include <algorithm>

#include "fun/dab.h"

namespace quelmora {

Pixels WidenPhoto(Pixels photo, glm::ivec2 screenSize) {
    constexpr double OVERHANG = 1.05;
    const auto ratio = static_cast<float>(static_cast<double>(screenSize.x) / screenSize.y * OVERHANG);
    // On a 1080 by 2160 screen the ratio is 0.525: a photo 200 wide and 512 high becomes 380 wide
    // with a margin of 90, while one of 300 by 400 stops at 400.
    const int width = std::min(photo.height, static_cast<int>(static_cast<float>(photo.width) / ratio));
    if (width <= photo.width) return photo;

    Pixels widened(width, photo.height);
    const int margin = (width - photo.width) / 2;
    for (int y = 0; y < photo.height; ++y) {
        for (int x = 0; x < width; ++x) widened.At(x, y) = photo.At(std::clamp(x - margin, 0, photo.width - 1), y);
    }
    return widened;
}

Pixels BlendPhoto(Pixels photo, const Pixels& slime) {
    constexpr float PHOTO_SHARE = 0.6f;
    // Pixels are paired by index, so both pictures need the same width and height.
    std::ranges::transform(slime.data, photo.data, photo.data.begin(),
                           [](Color32 under, Color32 over) { return Mixed(under, ToColor(over), PHOTO_SHARE); });
    return photo;
}

}  // namespace quelmora
