/*
 * Turns a string into placed glyphs and then into textured quads. `Paint` takes the cached layout
 * and runs each glyph through a painter, which picks a raster size, fetches the glyph from the
 * shared atlas and adds a quad to the mesh. Layout works in canvas units; the painter makes the
 * switch to pixels through the paint context.
 */
#include "engine/ui/text.h"

#include <cmath>

#include "engine/ui/draw/canvas_system.h"
#include "engine/ui/draw/paint_context.h"
#include "engine/ui/draw/ui_mesh.h"
#include "engine/ui/typeset/glyph_atlas.h"
#include "engine/ui/ui_rect.h"

namespace quelmora {

namespace {

// As fractions of the font size.
constexpr float BOLD_SWELL = 0.02f;
constexpr float OUTLINE_SWELL = 0.11f;
constexpr float OUTLINE_DROP = 0.035f;

constexpr float SIZES_PER_OCTAVE = 4;
constexpr float LARGEST_RASTER_SIZE = 256;

/// Text at rest is rasterised at its exact size and set on the pixel grid. Text that is scaled takes the next of a
/// few sizes, so that an animation doesn't fill the atlas.
class GlyphPainter {
public:
    GlyphPainter(const PaintContext& context, UiMesh& mesh) : context(context), mesh(mesh) {
        const Vec2 zoom = context.Scale() / context.restingScale;
        isAtRest = context.IsUpright() && glm::distance(zoom, Vec2(1)) < 1e-3f;
        // Rounds the zoom up to a quarter of an octave: 1.5 gives 2.34 steps, less 0.1, so 3, and
        // a raster scale 1.68 times the resting one. The 0.1 keeps a zoom a hair above a step from
        // jumping to the next.
        const float steps = isAtRest ? 0 : std::ceil(std::log2(std::max(zoom.x, zoom.y)) * SIZES_PER_OCTAVE - 0.1f);
        rasterScale = context.restingScale * std::exp2(steps / SIZES_PER_OCTAVE);
    }

    void Paint(const PlacedGlyph& glyph, Color color, float swell, float drop) {
        const float size = std::min(glyph.style.size * rasterScale, LARGEST_RASTER_SIZE);
        if (size < 1) return;
        const Vec2 pen = context.rect.Center() + glyph.pen - Vec2(0, drop * glyph.style.size);
        const Vec2 exact = context.ToPixels(pen);
        const Vec2 snapped{std::floor(exact.x), std::round(exact.y)};
        const bool snaps = isAtRest && size < LARGEST_RASTER_SIZE;

        if (glyph.style.isBold) swell += BOLD_SWELL;
        // At rest the pen's fraction of a pixel is drawn into the glyph: 10.3 becomes column 10
        // and a shift of 0.3.
        const GlyphAtlas::Entry entry = atlas.Find(glyph.code, size, swell * size, snaps ? exact.x - snapped.x : 0);
        if (entry.pixels.Size().x == 0) return;

        const Color32 tint = ToColor32(color.WithAlpha(color.a * context.alpha));
        mesh.AddQuad(entry.pixels, entry.uv, [&](Vec2 corner, Vec2 uv) {
            // Where nothing snaps, raster pixels go back to canvas units: a corner 10 pixels out,
            // for size 40 rasterised at 80, lies 5 units from the pen.
            return UiVertex{snaps ? snapped + corner : context.ToPixels(pen + corner * (glyph.style.size / size)), uv,
                            tint};
        });
    }

private:
    const PaintContext& context;
    UiMesh& mesh;
    GlyphAtlas& atlas = CanvasSystem::Instance().Atlas();
    bool isAtRest;
    float rasterScale;
};

}  // namespace

void Text::Paint(const PaintContext& context, UiMesh& mesh) {
    if (text.empty()) return;
    mesh.ink.isGlyphs = true;
    GlyphPainter painter(context, mesh);
    const std::vector<PlacedGlyph>& glyphs = Layout().glyphs;
    const auto faded = [this](Color other) { return other.WithAlpha(other.a * color.a); };

    // All outlines go down before the first letter, or each could cover the edge of the letter
    // before it.
    if (outline) {
        for (const PlacedGlyph& glyph : glyphs) painter.Paint(glyph, faded(*outline), OUTLINE_SWELL, OUTLINE_DROP);
    }
    for (const PlacedGlyph& glyph : glyphs) {
        painter.Paint(glyph, glyph.style.color ? faded(*glyph.style.color) : color, 0, 0);
    }
}

const TextLayout& Text::Layout() {
    const TextBox box{GetObject().Get<UiRect>().Size(), align, wraps, balancesLines};
    // Whatever moves a glyph must be part of this key, or a stale layout is returned. `color` and
    // `outline` are left out because they are read when painting.
    const auto settings = std::tuple(fontSize, isBold, isRichText, box);
    if (text == laidOutText && settings == laidOutSettings) return layout;

    layout = LayoutIn(box.size);
    laidOutText = text;
    laidOutSettings = settings;
    return layout;
}

TextLayout Text::LayoutIn(Vec2 size) const {
    const TextStyle style{fontSize, isBold};
    const StyledText styled = isRichText ? ReadRichText(text, style) : ReadPlainText(text, style);
    return LayOutText(styled, {size, align, wraps, balancesLines}, CanvasSystem::Instance().GetFont());
}

}  // namespace quelmora
