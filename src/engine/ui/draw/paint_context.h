#pragma once

#include <cmath>

#include "engine/math/vectors.h"

namespace quelmora {

struct View;

/// Where and how strongly a graphic is to be painted.
struct PaintContext {
    /// At full strength, and clipped only by the edges of the view.
    static PaintContext For(const Mat4& toWorld, const View& view);

    Vec2 ToPixels(Vec2 point) const {
        return Vec2(toPixels[3]) + Vec2(toPixels[0]) * point.x + Vec2(toPixels[1]) * point.y;
    }

    /// The upright box around a rectangle of the object's space, in pixels.
    Rect BoundsOf(const Rect& area) const {
        const Vec2 half = area.Size() / 2.0f;
        const Vec2 reach = glm::abs(Vec2(toPixels[0]) * half.x) + glm::abs(Vec2(toPixels[1]) * half.y);
        const Vec2 center = ToPixels(area.Center());
        return {center - reach, center + reach};
    }

    /// How many pixels long a unit is along each of the object's axes.
    Vec2 Scale() const { return {glm::length(Vec2(toPixels[0])), glm::length(Vec2(toPixels[1]))}; }

    /// Neither turned nor mirrored.
    bool IsUpright() const { return glm::distance(Scale(), {toPixels[0].x, toPixels[1].y}) < 1e-6f; }

    Mat4 toPixels{1};
    float restingScale = 1;  ///< of an object that is neither enlarged nor shrunk
    float alpha = 1;
    float dullness = 0;
    Rect clip;
    Rect rect;  ///< the object's, in its own space
};

}  // namespace quelmora
