#pragma once

#include <vector>

#include "engine/render/pixels.h"

namespace quelmora {

/// A number for each pixel of a square picture; 0 outside it.
class Relief {
public:
    /// The picture's alpha.
    explicit Relief(const Pixels& picture);

    /// The height in pixels of this shape when it is blown up like a cushion: a disc becomes half a ball and a ring
    /// half a tyre. It levels off about `bevel` pixels from its edge.
    Relief Inflated(float bevel) const;
    Relief Blurred(int radius) const;

    /// Each height replaced by `change(x, y, height)`.
    template <class Change>
    Relief Changed(Change change) const {
        Relief result(side);
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) result.values[y * side + x] = change(x, y, At(x, y));
        }
        return result;
    }

    float At(int x, int y) const { return x < 0 || y < 0 || x >= side || y >= side ? 0 : values[y * side + x]; }
    Vec2 Slope(int x, int y) const { return Vec2(At(x + 1, y) - At(x - 1, y), At(x, y + 1) - At(x, y - 1)) / 2.0f; }

private:
    explicit Relief(int side) : side(side), values(static_cast<std::size_t>(side) * side) {}

    Relief BoxBlurredAndTransposed(int radius) const;

    int side;
    std::vector<float> values;
};

}  // namespace quelmora
