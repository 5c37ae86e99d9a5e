/*
 * Caches rasterised glyphs as places in a square texture. `Find` rounds its arguments into a key,
 * and on a first request rasterises the glyph, frames it and packs it; the bitmap then waits in
 * `uploads` to be taken.
 */
#include "engine/ui/typeset/glyph_atlas.h"

#include <cmath>

namespace quelmora {

namespace {

constexpr float STEPS_PER_PIXEL = 4;

/// A clear pixel all round keeps the filter from reaching a neighbour, and smooths the edge of a turned glyph.
GlyphBitmap WithMargin(const GlyphBitmap& bitmap) {
    GlyphBitmap framed{bitmap.size + 2, bitmap.corner - 1};
    framed.coverage.resize(static_cast<std::size_t>(framed.size.x) * framed.size.y);
    for (std::ptrdiff_t y = 0; y < bitmap.size.y; ++y) {
        std::copy_n(bitmap.coverage.begin() + y * bitmap.size.x, bitmap.size.x,
                    framed.coverage.begin() + (y + 1) * framed.size.x + 1);
    }
    return framed;
}

}  // namespace

GlyphAtlas::Entry GlyphAtlas::Find(char32_t code, float size, float swell, float shift) {
    const Vec3 steps = glm::round(Vec3(size, swell, shift) * STEPS_PER_PIXEL);
    const glm::vec<3, std::uint64_t> fields(steps);
    // From the low end, the key holds 24 bits of code, 16 of size, 16 of swell and 8 of shift.
    const auto [entry, isNew] = entries.try_emplace(code | fields.x << 24 | fields.y << 40 | fields.z << 56);
    if (isNew) {
        // The glyph is made from the rounded values, not the caller's, so it fits all requests
        // that share the key: 20.1 and 19.9 both become 20.
        const Vec3 rounded = steps / STEPS_PER_PIXEL;
        const GlyphBitmap bitmap = font.Rasterise(code, rounded.x, rounded.y, rounded.z);
        if (!bitmap.coverage.empty()) entry->second = Pack(WithMargin(bitmap));
    }
    return entry->second;
}

void GlyphAtlas::Clear() {
    entries.clear();
    uploads.clear();
    cursor = {0, 0};
    shelfHeight = 0;
    hasOverflowed = false;
}

GlyphAtlas::Entry GlyphAtlas::Pack(const GlyphBitmap& bitmap) {
    // A glyph 12 wide at (2040, 100) would end at 2052, so with a shelf 30 high it moves to (0,
    // 130).
    if (cursor.x + bitmap.size.x > SIDE) cursor = {0, cursor.y + std::exchange(shelfHeight, 0)};
    if (cursor.y + bitmap.size.y > SIDE || bitmap.size.x > SIDE) {
        hasOverflowed = true;
        return {};
    }

    const Vec2 first = Vec2(cursor) / float{SIDE};
    const Vec2 last = Vec2(cursor + bitmap.size) / float{SIDE};
    uploads.push_back({cursor, bitmap});
    cursor.x += bitmap.size.x;
    shelfHeight = std::max(shelfHeight, bitmap.size.y);
    // Bitmap rows start at the top, so the lower edge takes the larger v.
    return {{bitmap.corner, bitmap.corner + bitmap.size}, {{first.x, last.y}, {last.x, first.y}}};
}

}  // namespace quelmora
