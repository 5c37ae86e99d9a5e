#pragma once

#include <functional>

#include "engine/ui/draw/ui_mesh.h"

namespace quelmora {

/// A rectangle with round corners. Its edge is smoothed by a rim of triangles that fade out, which costs the
/// fragment shader nothing.
struct RoundedBox {
    /// Is given a point in the box's space and how opaque the box is there.
    using MakeVertex = std::function<UiVertex(Vec2 point, float opacity)>;

    void AddTo(UiMesh& mesh, const MakeVertex& vertexAt) const;

    Rect area;
    float radius = 0;
    float ringWidth = 0;    ///< above 0, only a band this wide inside the edge
    float softness = 0;     ///< how far the fade reaches to each side of the edge
    Vec2 pixel{1};          ///< the size of a screen pixel in the box's space
    bool isHollow = false;  ///< only the fading rim, where something else hides the middle
};

}  // namespace quelmora
