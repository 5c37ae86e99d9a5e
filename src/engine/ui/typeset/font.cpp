#include "engine/ui/typeset/font.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>
#include <stdexcept>

#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftstroke.h>
#include <hb-ft.h>
#include <hb.h>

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

constexpr hb_tag_t KERN = HB_TAG('k', 'e', 'r', 'n');

/// A pair is kerned as the two glyphs that it is, so shaping leaves out what would put others in their place.
constexpr hb_tag_t SUBSTITUTIONS[] = {
    HB_TAG('c', 'c', 'm', 'p'), HB_TAG('l', 'o', 'c', 'l'), HB_TAG('r', 'l', 'i', 'g'), HB_TAG('r', 'c', 'l', 't'),
    HB_TAG('c', 'a', 'l', 't'), HB_TAG('c', 'l', 'i', 'g'), HB_TAG('l', 'i', 'g', 'a'), HB_TAG('r', 'v', 'r', 'n'),
    HB_TAG('i', 's', 'o', 'l'), HB_TAG('i', 'n', 'i', 't'), HB_TAG('m', 'e', 'd', 'i'), HB_TAG('f', 'i', 'n', 'a'),
};

/// The script of the first character that has one.
hb_script_t ScriptOf(std::span<const std::uint32_t> codes) {
    for (std::uint32_t code : codes) {
        const hb_script_t script = hb_unicode_script(hb_unicode_funcs_get_default(), code);
        if (script != HB_SCRIPT_COMMON && script != HB_SCRIPT_INHERITED && script != HB_SCRIPT_UNKNOWN) return script;
    }
    return HB_SCRIPT_COMMON;
}

/// How far the first character of the pair moves the pen when the face shapes the two side by side, in font units.
/// Nothing when it shapes them into other glyphs.
std::optional<hb_position_t> ShapedAdvance(hb_font_t* font, hb_buffer_t* buffer, char32_t first, char32_t second,
                                           bool kerns) {
    const std::uint32_t pair[] = {first, second};
    const hb_script_t script = ScriptOf(pair);
    const hb_direction_t direction = hb_script_get_horizontal_direction(script);
    hb_buffer_clear_contents(buffer);
    hb_buffer_add_utf32(buffer, pair, 2, 0, 2);
    hb_buffer_set_script(buffer, script);
    hb_buffer_set_direction(buffer, direction == HB_DIRECTION_INVALID ? HB_DIRECTION_LTR : direction);

    std::vector<hb_feature_t> features{{KERN, kerns, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END}};
    for (hb_tag_t tag : SUBSTITUTIONS) features.push_back({tag, 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END});
    hb_shape(font, buffer, features.data(), static_cast<unsigned>(features.size()));

    unsigned count = 0;
    const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, nullptr);
    if (count != 2) return std::nullopt;
    std::optional<hb_position_t> advance;
    for (unsigned i = 0; i < count; ++i) {
        const unsigned character = glyphs[i].cluster;
        hb_codepoint_t own = 0;
        if (character >= 2 || !hb_font_get_nominal_glyph(font, pair[character], &own) || own != glyphs[i].codepoint) {
            return std::nullopt;
        }
        if (character == 0) advance = positions[i].x_advance;  // from right to left, the second glyph
    }
    return advance;
}

}  // namespace

struct Font::Faces {
    ~Faces() {
        for (hb_font_t* shaper : shapers) hb_font_destroy(shaper);  // before the faces that they read
        hb_buffer_destroy(buffer);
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
    std::vector<hb_font_t*> shapers;  ///< one a face, measuring in font units
    hb_buffer_t* buffer = hb_buffer_create();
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
        hb_face_t* shaped = hb_ft_face_create_referenced(face);
        faces->shapers.push_back(hb_font_create(shaped));
        hb_face_destroy(shaped);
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
    hb_font_t* shaper = faces->shapers[std::ranges::find(faces->list, face) - faces->list.begin()];
    const std::optional<hb_position_t> kerned = ShapedAdvance(shaper, faces->buffer, left, right, true);
    const std::optional<hb_position_t> plain = ShapedAdvance(shaper, faces->buffer, left, right, false);
    if (!kerned || !plain) return entry->second;
    const hb_position_t units = *kerned - *plain;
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
