/*
 * Places the active children one after another along one axis, reading their sizes and writing
 * only their positions. They are measured first, because the group may take its own length from
 * them.
 */
#include "engine/ui/layout/layout_group.h"

#include <vector>

namespace quelmora {

namespace {

std::vector<UiRect*> ItemsOf(const Object& group) {
    std::vector<UiRect*> items;
    for (int i = 0; i < group.ChildCount(); ++i) {
        const Object& child = group.ChildAt(i);
        auto* rect = child.Find<UiRect>();
        if (rect && child.IsActive()) items.push_back(rect);
    }
    return items;
}

}  // namespace

void LayoutGroup::Arrange() {
    const std::vector<UiRect*> items = ItemsOf(GetObject());
    // Each item adds a spacing, so one is taken off beforehand: three items of 10 with a spacing
    // of 2 make 34.
    float length = items.empty() ? 0 : -spacing;
    for (const UiRect* item : items) length += item->Size()[axis] + spacing;

    auto& rect = GetObject().Get<UiRect>();
    const Vec2 lowerPadding{padding.left, padding.bottom};
    const Vec2 upperPadding{padding.right, padding.top};
    if (fitsContent) {
        Vec2 size = rect.Size();
        size[axis] = length + (lowerPadding + upperPadding)[axis];
        rect.SetSize(size);
    }

    const Rect room{rect.LocalRect().min + lowerPadding, rect.LocalRect().max - upperPadding};
    const float start = room.min[axis] + (room.Size()[axis] - length) * alignment[axis];
    float used = 0;
    for (const UiRect* item : items) {
        const Vec2 size = item->Size();
        Vec2 corner = room.min + (room.Size() - size) * alignment;
        // As y points up, a column is counted down from its far end: items of 10 and 20 with a
        // spacing of 2 start at 22 and 0.
        corner[axis] = start + (axis == 0 ? used : length - used - size.y);
        used += size[axis] + spacing;

        Vec3& position = item->GetObject().localPosition;
        position = {corner + size * item->Pivot(), position.z};
    }
}

}  // namespace quelmora
