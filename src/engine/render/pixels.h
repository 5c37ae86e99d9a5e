#pragma once

#include <stdexcept>
#include <vector>

#include "engine/math/color.h"
#include "platform/support/bytes.h"

namespace quelmora {

/// A picture in memory, row by row from the bottom, with straight alpha.
struct Pixels {
    Pixels() = default;
    Pixels(int width, int height, Color32 fill = {})
        : width(width), height(height), data(static_cast<std::size_t>(width) * height, fill) {}

    Color32& At(int x, int y) { return data[static_cast<std::size_t>(y) * width + x]; }
    Color32 At(int x, int y) const { return data[static_cast<std::size_t>(y) * width + x]; }
    bool operator==(const Pixels&) const = default;

    int width = 0;
    int height = 0;
    std::vector<Color32> data;
};

}  // namespace quelmora
