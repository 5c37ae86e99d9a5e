/*
 * Refits the direct children when their parent's rectangle changes.
 */
#include "shell/fitters/child_fitters.h"

namespace quelmora {

void ChildFitter::OnUpdate() {
    const Rect& current = GetObject().Get<UiRect>().LocalRect();
    // Stores the new rectangle while comparing the old, so a child added later waits for the next
    // change.
    if (current == std::exchange(rect, current)) return;
    for (const Object* child : GetObject().Children()) {
        if (auto* childRect = child->Find<UiRect>()) Fit(*childRect, rect.Size().y);
    }
}

void ResizeChildrenByHeight::Fit(UiRect& child, float height) const {
    child.SetSize(Vec2(maxSize != 0 ? std::min(maxSize, height) : height));
}

void ScaleChildrenByHeight::Fit(UiRect& child, float height) const {
    // A child 50 high under a parent of 100 gets scale 2; zero height can't be divided by.
    if (child.Size().y > 0) child.GetObject().localScale = {Vec2(height / child.Size().y), 1};
}

}  // namespace quelmora
