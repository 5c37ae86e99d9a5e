#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace quelmora {

/// What fills a `UiRect`.
class Graphic : public Component {
public:
    void SetAlpha(float alpha) { color.a = alpha; }

    Color color = WHITE;

    /// Whether a finger inside the rectangle stops here, however transparent it is.
    bool isRaycastTarget = false;
};

}  // namespace quelmora
