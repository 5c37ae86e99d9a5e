#pragma once

#include "engine/ui/layout_element.h"

namespace quelmora {

/// Makes its rectangle the largest of its shape that fits in its parent.
class AspectFitter : public LayoutElement {
public:
    explicit AspectFitter(float aspectRatio = 1) : aspectRatio(aspectRatio) {}

    void Arrange() override;

    float aspectRatio;  ///< width over height
};

}  // namespace quelmora
