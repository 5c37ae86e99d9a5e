#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace quelmora {

struct PaintContext;
struct UiMesh;

/// What fills a `UiRect`.
class Graphic : public Component {
public:
    void SetAlpha(float alpha) { color.a = alpha; }

    /// Adds its triangles to an empty mesh.
    virtual void Paint(const PaintContext& /*context*/, UiMesh& /*mesh*/) {}

    Color color = WHITE;

    /// Whether a finger inside the rectangle stops here, however transparent it is.
    bool isRaycastTarget = false;

    /// A promise that, unless faded, it hides all behind its rectangle. While it fills the view, that isn't drawn.
    bool isOpaque = false;
};

}  // namespace quelmora
