#pragma once

#include "engine/ui/ui_rect.h"

namespace quelmora {

/// Base of the fitters that adapt an object's children whenever its rectangle changes.
class ChildFitter : public Component {
protected:
    virtual void Fit(UiRect& child, float height) const = 0;

private:
    void OnUpdate() override;

    Rect rect;
};

/// Makes each child a square as high as this object.
class ResizeChildrenByHeight : public ChildFitter {
public:
    /// 0 is no limit.
    explicit ResizeChildrenByHeight(float maxSize = 0) : maxSize(maxSize) {}

private:
    void Fit(UiRect& child, float height) const override;

    float maxSize;
};

/// Scales each child until it is as high as this object.
class ScaleChildrenByHeight : public ChildFitter {
private:
    void Fit(UiRect& child, float height) const override;
};

}  // namespace quelmora
