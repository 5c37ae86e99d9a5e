/*
 * Keeps a rectangle in step with its parent's. The setters of anchors, pivot and size store their
 * value and call Refit, which recomputes the anchor point and the size and passes a change on to
 * the children.
 */
#include "engine/ui/ui_rect.h"

namespace quelmora {

void UiRect::SetAnchors(Vec2 min, Vec2 max) {
    anchorMin = min;
    anchorMax = max;
    Refit();
}

void UiRect::SetPivot(Vec2 newPivot) {
    pivot = newPivot;
    Refit();
}

void UiRect::SetAnchoredPosition(Vec2 position) {
    Vec3& localPosition = GetObject().localPosition;
    localPosition = {anchorPoint + position, localPosition.z};
}

void UiRect::SetSizeDelta(Vec2 delta) {
    sizeDelta = delta;
    Refit();
}

void UiRect::SetOffsets(Vec2 min, Vec2 max) {
    SetSizeDelta(max - min);
    // Comes second because it needs the new sizeDelta.
    SetAnchoredPosition(min + sizeDelta * pivot);
}

void UiRect::Refit() {
    const Object& object = GetObject();
    const UiRect* parent = object.Parent()->Find<UiRect>();
    const Rect frame = parent ? parent->local : Rect{};

    // Read before anchorPoint changes, since it is measured from there.
    const Vec2 position = AnchoredPosition();
    anchorPoint = frame.min + frame.Size() * (anchorMin + (anchorMax - anchorMin) * pivot);
    SetAnchoredPosition(position);

    // A parent 100 wide, anchors at 0 and 1 and a delta of -20 give 80.
    const Vec2 size = frame.Size() * (anchorMax - anchorMin) + sizeDelta;
    const Rect fitted{-size * pivot, size * (1.0f - pivot)};
    // An unchanged rectangle ends the descent.
    if (std::exchange(local, fitted) == fitted) return;
    for (int i = 0; i < object.ChildCount(); ++i) {
        if (auto* child = object.ChildAt(i).Find<UiRect>()) child->Refit();
    }
}

}  // namespace quelmora
