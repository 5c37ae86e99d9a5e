#pragma once

#include "engine/math/vectors.h"
#include "engine/scene/component.h"

namespace quelmora {

struct View {
    Mat4 worldToClip;
    glm::ivec2 pixelSize;
    float pixelsPerUnit;
};

/// Draws itself, after all meshes and without a depth test, for each camera that sees its object's layer.
/// Blending by straight alpha is on when `Draw` is called; a scissor test must be off again when it returns.
class Overlay : public Component {
public:
    virtual void Draw(const View& view) = 0;

    /// Whether it leaves nothing to be seen of the cameras before its own, which are then not drawn.
    virtual bool CoversView(const View& /*view*/) const { return false; }
};

}  // namespace quelmora
