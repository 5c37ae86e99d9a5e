/*
 * Builds the context that painting starts from, chaining object, world and clip space into pixels.
 */
#include "engine/ui/draw/paint_context.h"

#include "engine/render/overlay.h"

namespace quelmora {

namespace {

// Clip space runs from -1 to 1, so with 1080 pixels -1 lands on 0, 0 on 540 and 1 on 1080.
Mat4 ClipToPixels(glm::ivec2 pixelSize) {
    const Vec2 half = Vec2(pixelSize) / 2.0f;
    Mat4 matrix{1};
    matrix[0].x = matrix[3].x = half.x;
    matrix[1].y = matrix[3].y = half.y;
    return matrix;
}

}  // namespace

PaintContext PaintContext::For(const Mat4& toWorld, const View& view) {
    PaintContext context{.toPixels = ClipToPixels(view.pixelSize) * view.worldToClip * toWorld,
                         .clip = {{0, 0}, view.pixelSize}};
    context.restingScale = context.Scale().y;
    return context;
}

}  // namespace quelmora
