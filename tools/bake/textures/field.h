#pragma once

#include <vector>

#include "engine/math/vectors.h"

namespace quelmora {

constexpr int TEXTURE_SIDE = 512;

/// A value for each texel of a texture that repeats in both directions.
template <class Value>
class Tile {
public:
    explicit Tile(Value fill = {}) : values(TEXTURE_SIDE * TEXTURE_SIDE, fill) {}

    Value& At(int x, int y) { return values[Index(x, y)]; }
    const Value& At(int x, int y) const { return values[Index(x, y)]; }

    /// Between texels, at a texture coordinate.
    Value Sample(Vec2 uv) const {
        const Vec2 place = uv * static_cast<float>(TEXTURE_SIDE);
        const glm::ivec2 corner = glm::floor(place);
        const Vec2 part = place - Vec2(corner);
        return Lerp(Lerp(At(corner.x, corner.y), At(corner.x + 1, corner.y), part.x),
                    Lerp(At(corner.x, corner.y + 1), At(corner.x + 1, corner.y + 1), part.x), part.y);
    }

private:
    static int Index(int x, int y) { return (y & (TEXTURE_SIDE - 1)) * TEXTURE_SIDE + (x & (TEXTURE_SIDE - 1)); }

    std::vector<Value> values;
};

using Field = Tile<float>;

template <class Visit>
void ForEachTexel(Visit visit) {
    for (int y = 0; y < TEXTURE_SIDE; ++y) {
        for (int x = 0; x < TEXTURE_SIDE; ++x) visit(x, y);
    }
}

inline Vec2 UvOf(int x, int y) { return Vec2(x, y) / static_cast<float>(TEXTURE_SIDE); }

/// The rise over the width of the whole texture.
Vec2 Gradient(const Field& field, int x, int y);

Field Blurred(Field field, int radius);

}  // namespace quelmora
