#include "engine/ui/typeset/font.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftstroke.h>
#include <freetype/tttables.h>
#include <freetype/tttags.h>

#include "engine/ui/typeset/pair_kerning.h"
#include "platform/files.h"
#include "platform/platform.h"

namespace quelmora {

namespace {

constexpr const char* PACKAGED_FACES[] = {"Fonts/Quicksand-Bold.ttf", "Fonts/DejaVuSans-Bold.ttf"};

/// FreeType counts in 64ths of a pixel.
FT_Pos ToFixed(float pixels) { return std::lround(pixels * 64); }

GlyphBitmap CopyBitmap(const FT_BitmapGlyphRec& glyph) {
    const glm::ivec2 size(glyph.bitmap.width, glyph.bitmap.rows);
    GlyphBitmap copy{size, {glyph.left, glyph.top - size.y}};
    for (std::ptrdiff_t y = 0; y < size.y; ++y) {
        const unsigned char* row = glyph.bitmap.buffer + y * glyph.bitmap.pitch;
        copy.coverage.insert(copy.coverage.end(), row, row + size.x);
    }
    return copy;
}

PairKerning ReadKerning(FT_Face face) {
    FT_ULong length = 0;
    if (FT_Load_Sfnt_Table(face, TTAG_GPOS, 0, nullptr, &length) != 0) return {};
    Bytes table(length);
    if (FT_Load_Sfnt_Table(face, TTAG_GPOS, 0, table.data(), &length) != 0) return {};
    return PairKerning(std::move(table));
}

}  // namespace

struct Font::Faces {
    ~Faces() {
        FT_Stroker_Done(stroker);
        FT_Done_FreeType(library);  // and its faces
    }

    /// For a character that none has, the last one, which draws an empty box.
    FT_Face With(char32_t code) const {
        for (FT_Face face : list) {
            if (FT_Get_Char_Index(face, code) != 0) return face;
        }
        return list.back();
    }

    std::vector<Bytes> files;  ///< FreeType reads them in place
    FT_Library library = nullptr;
    FT_Stroker stroker = nullptr;
    std::vector<FT_Face> list;
    std::vector<PairKerning> kerning;  ///< one a face
};

Font::Font(std::vector<Bytes> files) : faces(std::make_unique<Faces>()) {
    faces->files = std::move(files);
    if (FT_Init_FreeType(&faces->library) || FT_Stroker_New(faces->library, &faces->stroker)) {
        throw std::runtime_error("FreeType did not start");
    }
    for (const Bytes& file : faces->files) {
        FT_Face& face = faces->list.emplace_back();
        if (FT_New_Memory_Face(faces->library, file.data(), static_cast<FT_Long>(file.size()), 0, &face)) {
            throw std::runtime_error("A font file is damaged");
        }
        faces->kerning.push_back(ReadKerning(face));
    }
}

Font::~Font() = default;

std::unique_ptr<Font> Font::LoadPackaged() {
    const Files& device = *Device().files;
    std::vector<Bytes> files;
    for (const char* path : PACKAGED_FACES) files.push_back(device.Read(device.PackagedFolder() + path));
    return std::make_unique<Font>(std::move(files));
}

float Font::Advance(char32_t code) {
    const auto [entry, isNew] = advances.try_emplace(code, 0.0f);
    if (!isNew) return entry->second;

    FT_Face face = faces->With(code);
    if (FT_Load_Char(face, code, FT_LOAD_NO_SCALE) == 0) {
        entry->second = static_cast<float>(face->glyph->advance.x) / static_cast<float>(face->units_per_EM);
    }
    return entry->second;
}

float Font::Kerning(char32_t left, char32_t right) {
    const auto [entry, isNew] = kernings.try_emplace(std::uint64_t{left} << 32 | right, 0.0f);
    if (!isNew) return entry->second;

    // Faces don't kern against each other.
    FT_Face face = faces->With(left);
    if (face != faces->With(right)) return entry->second;
    const auto index = std::ranges::find(faces->list, face) - faces->list.begin();
    const int units = faces->kerning[index].Between(static_cast<std::uint16_t>(FT_Get_Char_Index(face, left)),
                                                    static_cast<std::uint16_t>(FT_Get_Char_Index(face, right)));
    entry->second = static_cast<float>(units) / static_cast<float>(face->units_per_EM);
    return entry->second;
}

GlyphBitmap Font::Rasterise(char32_t code, float size, float swell, float shift) {
    FT_Face face = faces->With(code);
    FT_Glyph glyph = nullptr;
    if (FT_Set_Char_Size(face, 0, ToFixed(size), 0, 0) ||
        FT_Load_Char(face, code, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) || FT_Get_Glyph(face->glyph, &glyph)) {
        return {};
    }
    if (swell > 0) {
        FT_Stroker_Set(faces->stroker, ToFixed(swell), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        FT_Glyph_StrokeBorder(&glyph, faces->stroker, /*inside=*/0, /*destroy=*/1);
    }

    FT_Vector origin{ToFixed(shift), 0};
    const bool isDrawn = FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, &origin, /*destroy=*/1) == 0;
    const std::unique_ptr<FT_GlyphRec, decltype(&FT_Done_Glyph)> owner(glyph, FT_Done_Glyph);
    return isDrawn ? CopyBitmap(*reinterpret_cast<FT_BitmapGlyph>(glyph)) : GlyphBitmap{};
}

}  // namespace quelmora
