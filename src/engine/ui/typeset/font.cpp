/*
 * Loads typefaces with FreeType and answers for their advances, kerning and bitmaps. Each query
 * first asks `Faces::With` for the face that has the character, which may open an on-demand face
 * on the way. Advances and kerning are taken in font units, divided by the em and cached, so they
 * hold at any size, while bitmaps are made afresh at each call. `Rasterise` sets the size on the
 * shared face and `Advance` loads unscaled, so neither depends on which was called before.
 */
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
#include "platform/support/log.h"

namespace quelmora {

namespace {

struct PackagedFace {
    const char* path;
    long index = 0;
    bool isOnDemand = false;
};

// The second entry is the last that opens at once, so it also draws the empty box.
constexpr PackagedFace PACKAGED_FACES[] = {
    {"Fonts/Quicksand-Bold.ttf"},
    {"Fonts/DejaVuSans-Bold.ttf"},
    // Chinese, Japanese and Korean. The collection's faces differ only in the regional forms of the characters that
    // the languages share; this one has the simplified Chinese forms.
    {"Fonts/NotoSansCJK-Bold.ttc", 2, true},
};

/// FreeType counts in 64ths of a pixel.
FT_Pos ToFixed(float pixels) { return std::lround(pixels * 64); }

GlyphBitmap CopyBitmap(const FT_BitmapGlyphRec& glyph) {
    const glm::ivec2 size(glyph.bitmap.width, glyph.bitmap.rows);
    // FreeType gives the top row's height above the baseline, so a top of 10 with 12 rows puts the
    // lower edge at -2.
    GlyphBitmap copy{size, {glyph.left, glyph.top - size.y}};
    for (std::ptrdiff_t y = 0; y < size.y; ++y) {
        // The pitch can exceed the width, so rows are copied one by one without the padding.
        const unsigned char* row = glyph.bitmap.buffer + y * glyph.bitmap.pitch;
        copy.coverage.insert(copy.coverage.end(), row, row + size.x);
    }
    return copy;
}

PairKerning ReadKerning(FT_Face face) {
    FT_ULong length = 0;
    // With no buffer and a length of 0, this call just reports the table's size. A face without
    // the table gets empty kerning.
    if (FT_Load_Sfnt_Table(face, TTAG_GPOS, 0, nullptr, &length) != 0) return {};
    Bytes table(length);
    if (FT_Load_Sfnt_Table(face, TTAG_GPOS, 0, table.data(), &length) != 0) return {};
    return PairKerning(std::move(table));
}

}  // namespace

struct Font::Faces {
    struct Face {
        FaceFile source;
        Bytes file;  ///< FreeType reads it in place
        FT_Face face = nullptr;
        PairKerning kerning;
        bool isOpened = false;
    };

    ~Faces() {
        // This body runs before the members are destroyed, so the font files that FreeType reads
        // in place outlive its faces.
        FT_Stroker_Done(stroker);
        FT_Done_FreeType(library);  // and its faces
    }

    /// For a character that none has, the last face that is always open, which draws an empty box.
    FT_Face With(char32_t code) {
        for (Face& each : list) {
            if (!each.isOpened) Open(each);
            if (each.face && FT_Get_Char_Index(each.face, code) != 0) return each.face;
        }
        return box;
    }

    // `face` must come from `With`, whose results are all in `list`; for another one the search
    // would find nothing to dereference.
    const PairKerning& KerningOf(FT_Face face) const { return std::ranges::find(list, face, &Face::face)->kerning; }

    void Open(Face& each) {
        // Set before the attempt, so a face that fails is not read again for each character.
        each.isOpened = true;
        try {
            each.file = each.source.read();
            if (FT_New_Memory_Face(library, each.file.data(), static_cast<FT_Long>(each.file.size()), each.source.index,
                                   &each.face)) {
                throw std::runtime_error("A font file is damaged");
            }
            each.kerning = ReadKerning(each.face);
        } catch (const std::exception& error) {
            if (!each.source.isOnDemand) throw;
            Log::Error("A typeface couldn't be opened, so its characters show as boxes: {}", error.what());
            each.face = nullptr;
            each.file = {};
        }
    }

    FT_Library library = nullptr;
    FT_Stroker stroker = nullptr;
    std::vector<Face> list;
    FT_Face box = nullptr;
};

Font::Font(std::vector<FaceFile> files) : faces(std::make_unique<Faces>()) {
    if (FT_Init_FreeType(&faces->library) || FT_Stroker_New(faces->library, &faces->stroker)) {
        throw std::runtime_error("FreeType did not start");
    }
    for (FaceFile& file : files) faces->list.push_back({.source = std::move(file)});
    for (Faces::Face& each : faces->list) {
        if (each.source.isOnDemand) continue;
        faces->Open(each);
        faces->box = each.face;
    }
    if (!faces->box) throw std::invalid_argument("A font needs a face that is always open");
}

Font::~Font() = default;

std::unique_ptr<Font> Font::LoadPackaged() {
    std::vector<FaceFile> files;
    for (const PackagedFace& face : PACKAGED_FACES) {
        const auto read = [path = face.path] {
            const Files& device = *Device().files;
            return device.Read(device.PackagedFolder() + path);
        };
        files.push_back({read, face.index, face.isOnDemand});
    }
    return std::make_unique<Font>(std::move(files));
}

float Font::Advance(char32_t code) {
    const auto [entry, isNew] = advances.try_emplace(code, 0.0f);
    if (!isNew) return entry->second;

    FT_Face face = faces->With(code);
    if (FT_Load_Char(face, code, FT_LOAD_NO_SCALE) == 0) {
        // With `FT_LOAD_NO_SCALE` the advance is in font units: 600 of 1000 per em gives 0.6. If
        // the load fails, the cached 0 stays.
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
    const int units = faces->KerningOf(face).Between(static_cast<std::uint16_t>(FT_Get_Char_Index(face, left)),
                                                     static_cast<std::uint16_t>(FT_Get_Char_Index(face, right)));
    entry->second = static_cast<float>(units) / static_cast<float>(face->units_per_EM);
    return entry->second;
}

GlyphBitmap Font::Rasterise(char32_t code, float size, float swell, float shift) {
    FT_Face face = faces->With(code);
    FT_Glyph glyph = nullptr;
    // A resolution of 0 means 72 dpi, where a point is a pixel.
    if (FT_Set_Char_Size(face, 0, ToFixed(size), 0, 0) ||
        FT_Load_Char(face, code, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) || FT_Get_Glyph(face->glyph, &glyph)) {
        return {};
    }
    if (swell > 0) {
        FT_Stroker_Set(faces->stroker, ToFixed(swell), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        // Replaces the glyph by its outer border, which, once filled, is the original shape grown
        // by `swell` on each side.
        FT_Glyph_StrokeBorder(&glyph, faces->stroker, /*inside=*/0, /*destroy=*/1);
    }

    FT_Vector origin{ToFixed(shift), 0};
    const bool isDrawn = FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, &origin, /*destroy=*/1) == 0;
    // Taken after the conversion, which replaces `glyph` when it succeeds; when it fails, the
    // outline is still there to free.
    const std::unique_ptr<FT_GlyphRec, decltype(&FT_Done_Glyph)> owner(glyph, FT_Done_Glyph);
    return isDrawn ? CopyBitmap(*reinterpret_cast<FT_BitmapGlyph>(glyph)) : GlyphBitmap{};
}

}  // namespace quelmora
