#pragma once

#include "engine/scene/component.h"

namespace quelmora {

/// Sizes or places rectangles. Before it draws, the canvas asks each one that is running, children before parents.
class LayoutElement : public Component {
public:
    virtual void Arrange() = 0;
};

}  // namespace quelmora
