#pragma once

#include "engine/scene/object.h"

namespace quelmora {

/// The rectangle of an interface object, in canvas units with y up. Anchors are fractions of the parent's rectangle;
/// the pivot is the fraction of this rectangle that lies at the object's local position. Moving the object moves the
/// rectangle, and a change of size carries the children along at once.
class UiRect : public Component {
public:
    /// Both keep the anchored position and the size delta.
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 newPivot);
    Vec2 AnchorMin() const { return anchorMin; }
    Vec2 AnchorMax() const { return anchorMax; }
    Vec2 Pivot() const { return pivot; }

    /// From the point between the anchors that the pivot names, to the pivot.
    Vec2 AnchoredPosition() const { return Vec2(GetObject().localPosition) - anchorPoint; }
    void SetAnchoredPosition(Vec2 position);
    Vec2 AnchorPoint() const { return anchorPoint; }

    /// How much larger the rectangle is than the span of its anchors.
    Vec2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(Vec2 delta);

    /// From the lower anchor to the lower left corner, and from the upper anchor to the upper right corner.
    Vec2 OffsetMin() const { return AnchoredPosition() - sizeDelta * pivot; }
    Vec2 OffsetMax() const { return OffsetMin() + sizeDelta; }
    void SetOffsets(Vec2 min, Vec2 max);

    Vec2 Size() const { return local.Size(); }
    void SetSize(Vec2 size) { SetSizeDelta(sizeDelta + size - Size()); }

    /// In the object's own space.
    const Rect& LocalRect() const { return local; }
    Vec3 WorldCenter() const { return GetObject().LocalToWorld({local.Center(), 0}); }

private:
    void OnAttach() override { Refit(); }
    void OnParentChanged() override { Refit(); }

    void Refit();

    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};
    Vec2 sizeDelta{0};
    Vec2 anchorPoint{0};  ///< in the parent's space
    Rect local;
};

}  // namespace quelmora
