#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/color.h"

namespace quelmora {

class Texture;

struct UiVertex {
    Vec2 position;  ///< pixels from the bottom left corner
    Vec2 uv;
    Color32 color;
};

/// What the vertex colours are multiplied by: a picture, the glyph atlas or nothing.
struct Ink {
    Texture* picture = nullptr;
    bool isGlyphs = false;
    bool tintsLikeAPiece = false;  ///< the picture is a decoration piece's, and the colour tints it as on the slime

    bool operator==(const Ink&) const = default;
};

/// The triangles of one graphic.
struct UiMesh {
    /// Four vertices that are already there, in order round the quad.
    void Join(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
        indices.insert(indices.end(), {a, b, c, a, c, d});
    }

    /// `vertexAt` is given a corner of `area` and the matching corner of `uv`.
    template <class MakeVertex>
    void AddQuad(const Rect& area, const Rect& uv, MakeVertex vertexAt) {
        const auto first = static_cast<std::uint32_t>(vertices.size());
        vertices.push_back(vertexAt(area.min, uv.min));
        vertices.push_back(vertexAt({area.max.x, area.min.y}, {uv.max.x, uv.min.y}));
        vertices.push_back(vertexAt(area.max, uv.max));
        vertices.push_back(vertexAt({area.min.x, area.max.y}, {uv.min.x, uv.max.y}));
        Join(first, first + 1, first + 2, first + 3);
    }

    void Clear() {
        ink = {};
        vertices.clear();
        indices.clear();
    }

    Ink ink;
    std::vector<UiVertex> vertices;
    std::vector<std::uint32_t> indices;
};

}  // namespace quelmora
