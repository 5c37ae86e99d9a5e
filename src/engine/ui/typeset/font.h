#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/math/vectors.h"
#include "platform/support/bytes.h"

namespace quelmora {

/// How much of each pixel a glyph covers, row by row from the top.
struct GlyphBitmap {
    glm::ivec2 size{};
    glm::ivec2 corner{};  ///< the lower left one, from the pen
    Bytes coverage;
};

/// One typeface: a file, or one face of a file that holds several.
struct FaceFile {
    std::function<Bytes()> read;
    long index = 0;
    /// Read only when a character that the faces before it lack first asks for it, so that a large face for
    /// scripts that few texts use costs nothing until then. One that can't be read has no characters.
    bool isOnDemand = false;
};

/// Typefaces in order of preference: a character comes from the first that has it.
class Font {
public:
    /// Throws if a face that isn't read on demand is no typeface.
    explicit Font(std::vector<FaceFile> files);
    ~Font();

    /// The game's own, from the packaged folder.
    static std::unique_ptr<Font> LoadPackaged();

    /// How far the character moves the pen, as a fraction of the font size.
    float Advance(char32_t code);

    /// How much further apart the two characters stand than their advances say, as a fraction of the font size.
    float Kerning(char32_t left, char32_t right);

    /// All in pixels: `swell` thickens every stroke on each side, and `shift` moves the glyph to the right.
    GlyphBitmap Rasterise(char32_t code, float size, float swell, float shift);

private:
    struct Faces;

    std::unique_ptr<Faces> faces;
    std::unordered_map<char32_t, float> advances;
    std::unordered_map<std::uint64_t, float> kernings;  ///< by the pair, the left one in the high half
};

}  // namespace quelmora
