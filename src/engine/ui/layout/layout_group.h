#pragma once

#include "engine/ui/layout_element.h"
#include "engine/ui/ui_rect.h"

namespace quelmora {

struct Padding {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;
};

/// Lines up its object's active children, which keep their sizes.
class LayoutGroup : public LayoutElement {
public:
    void Arrange() override;

    float spacing;
    Padding padding;
    Vec2 alignment{0.5f};      ///< where the children gather when there is room: (0, 1) is the upper left corner
    bool fitsContent = false;  ///< a row takes its width from its children, a column its height

protected:
    LayoutGroup(int axis, float spacing) : spacing(spacing), axis(axis) {}

private:
    int axis;
};

/// From left to right.
class HorizontalLayout : public LayoutGroup {
public:
    explicit HorizontalLayout(float spacing = 0) : LayoutGroup(0, spacing) {}
};

/// From top to bottom.
class VerticalLayout : public LayoutGroup {
public:
    explicit VerticalLayout(float spacing = 0) : LayoutGroup(1, spacing) {}
};

}  // namespace quelmora
