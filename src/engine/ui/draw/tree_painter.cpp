/*
 * Walks a canvas's tree from back to front, parents before their children, and hands each graphic
 * that may show to a visitor. The context is passed down by value: matrix, alpha, dullness and
 * clip gather on the way to a child and never leak back to its parent or siblings. PaintTree's
 * visitor turns the graphics into triangles, while TreeCoversView's only asks whether one of them
 * fills the view.
 */
#include "engine/ui/draw/tree_painter.h"

#include "engine/render/overlay.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/draw/paint_context.h"
#include "engine/ui/draw_effect.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_rect.h"

namespace quelmora {

namespace {

constexpr float FAINTEST_ALPHA = 0.5f / 255;
constexpr Color DULL_DARK = Color::Rgb(0x655C70);
constexpr Color DULL_LIGHT = Color::Rgb(0xF1EDF5);
constexpr float SMALLEST_SCALE = 1e-4f;

/// How far beyond its rectangle a graphic may paint: a shadow, an outline, the tail of a letter.
constexpr float OVERHANG = 48;

// Works on vertex colours alone. The mean of the channels picks a grey between the dark and the
// light one, so differences in brightness remain; the alpha is kept.
void Dull(UiMesh& mesh, float dullness) {
    for (UiVertex& vertex : mesh.vertices) {
        const Color color = ToColor(vertex.color);
        const Color grey = Lerp(DULL_DARK, DULL_LIGHT, (color.r + color.g + color.b) / 3);
        vertex.color = ToColor32(Lerp(color, grey.WithAlpha(color.a), dullness));
    }
}

using GraphicVisitor = std::function<void(Graphic&, const PaintContext&)>;

void VisitOwnGraphics(const Object& object, const PaintContext& context, const GraphicVisitor& visit) {
    const Rect& rect = context.rect;
    if (!(rect.Size().x > 0 && rect.Size().y > 0)) return;
    if (!Overlap(context.BoundsOf(Inflated(rect, OVERHANG)), context.clip)) return;

    for (const auto& component : object.Components()) {
        auto* graphic = dynamic_cast<Graphic*>(component.get());
        if (!graphic || !graphic->IsEnabled() || graphic->color.a * context.alpha < FAINTEST_ALPHA) continue;
        visit(*graphic, context);
    }
}

/// Those of the subtree that may show, from the back.
void VisitGraphics(const Object& object, PaintContext context, const GraphicVisitor& visit) {
    if (const auto* group = object.Find<CanvasGroup>()) context.alpha *= Clamp01(group->alpha);
    if (const auto* effect = object.Find<DrawEffect>()) {
        // Only the two axes are scaled and not the origin in column 3, so the object stretches
        // about its own origin and takes its children along.
        context.toPixels[0] *= effect->stretch.x;
        context.toPixels[1] *= effect->stretch.y;
        // Nested effects don't add up: 0.3 inside 0.6 stays 0.6.
        context.dullness = std::max(context.dullness, effect->dullness);
    }
    const Vec2 scale = context.Scale();
    // Written as a negated comparison so that a scale that is not a number fails too. Image
    // divides by this scale, so nothing close to 0 may get through.
    if (context.alpha < FAINTEST_ALPHA || !(scale.x > SMALLEST_SCALE && scale.y > SMALLEST_SCALE)) return;

    if (const auto* rect = object.Find<UiRect>()) {
        context.rect = rect->LocalRect();
        if (const auto* clip = object.Find<ClipRect>(); clip && clip->IsEnabled()) {
            const Rect window = context.BoundsOf(context.rect);
            // Children are cut by the same window, so the whole subtree can be left out.
            if (!Overlap(window, context.clip)) return;
            context.clip = Intersection(window, context.clip);
        }
        VisitOwnGraphics(object, context, visit);
    }

    // The matrix in the context is overwritten for each child, which must start from the parent's
    // and not from its sibling's.
    const Mat4 parentToPixels = context.toPixels;
    for (int i = 0; i < object.ChildCount(); ++i) {
        const Object& child = object.ChildAt(i);
        if (!child.IsActive()) continue;
        context.toPixels = parentToPixels * child.LocalMatrix();
        VisitGraphics(child, context, visit);
    }
}

// Comparing sizes is enough, because the clip starts as the view's rectangle and only ever
// shrinks: what is as large as the view must also lie where it does. A turned graphic is ruled out
// since its bounds are larger than what it fills.
bool Covers(const Graphic& graphic, const PaintContext& context, const View& view) {
    constexpr float ROUNDING_SLACK = 0.25f;  // pixels
    if (!graphic.isOpaque || graphic.color.a * context.alpha < 1 || !context.IsUpright()) return false;
    const Rect filled = Intersection(context.BoundsOf(context.rect), context.clip);
    const Vec2 gap = Vec2(view.pixelSize) - filled.Size();
    return gap.x < ROUNDING_SLACK && gap.y < ROUNDING_SLACK;
}

}  // namespace

DrawList PaintTree(const Object& canvas, const View& view) {
    DrawList list;
    UiMesh mesh;
    const auto paint = [&](Graphic& graphic, const PaintContext& context) {
        // All that was added so far lies behind this graphic. The list has to be emptied before
        // the graphic's own triangles go in.
        if (Covers(graphic, context, view)) list = {};
        mesh.Clear();
        graphic.Paint(context, mesh);
        if (context.dullness > 0) Dull(mesh, context.dullness);
        list.Add(mesh, context.clip);
    };
    VisitGraphics(canvas, PaintContext::For(canvas.WorldMatrix(), view), paint);
    return list;
}

bool TreeCoversView(const Object& canvas, const View& view) {
    bool isCovered = false;
    VisitGraphics(
        canvas, PaintContext::For(canvas.WorldMatrix(), view),
        [&](const Graphic& graphic, const PaintContext& context) { isCovered |= Covers(graphic, context, view); });
    return isCovered;
}

}  // namespace quelmora
