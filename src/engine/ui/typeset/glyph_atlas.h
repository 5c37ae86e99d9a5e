#pragma once

#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/ui/typeset/font.h"

namespace quelmora {

/// Packs glyphs into one square texture as they are asked for, shelf by shelf.
class GlyphAtlas {
public:
    static constexpr int SIDE = 2048;

    struct Entry {
        Rect pixels;  ///< from the pen
        Rect uv;
    };

    struct Upload {
        glm::ivec2 place;
        GlyphBitmap bitmap;
    };

    explicit GlyphAtlas(Font& font) : font(font) {}

    /// The arguments are those of `Font::Rasterise`, and count to a quarter of a pixel.
    /// The entry is empty for a blank glyph, and for one that finds no room.
    Entry Find(char32_t code, float size, float swell, float shift);

    bool HasOverflowed() const { return hasOverflowed; }
    void Clear();

    /// What has been packed since the last call.
    std::vector<Upload> TakeUploads() { return std::exchange(uploads, {}); }

private:
    Entry Pack(const GlyphBitmap& bitmap);

    Font& font;
    std::unordered_map<std::uint64_t, Entry> entries;
    std::vector<Upload> uploads;
    glm::ivec2 cursor{0};
    int shelfHeight = 0;
    bool hasOverflowed = false;
};

}  // namespace quelmora
