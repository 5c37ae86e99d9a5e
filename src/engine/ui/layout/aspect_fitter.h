#pragma once

#include "engine/ui/layout_element.h"

namespace quelmora {

/// Keeps its rectangle's shape.
class AspectFitter : public LayoutElement {
public:
    enum class Mode { FitInParent, CoverParent, WidthFromHeight, HeightFromWidth };

    explicit AspectFitter(float aspectRatio = 1, Mode mode = Mode::FitInParent)
        : aspectRatio(aspectRatio), mode(mode) {}

    void Arrange() override;

    float aspectRatio;  ///< width over height
    Mode mode;
};

}  // namespace quelmora
