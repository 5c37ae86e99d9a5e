#pragma once

#include <memory>
#include <vector>

#include "engine/scene/object.h"
#include "widgets/lists/scroll_item.h"

namespace quelmora {

/// A list of any length in which only the rows in sight have a view. It sits on the content of a vertical scroll
/// view, which hangs from its viewport's top edge, and stacks its items downwards in the order they are added.
class FastScroller : public Component {
public:
    /// The template's object has an `IScrollItem`. Set it before rows are added.
    void SetRowTemplate(Template rowTemplate, float height);

    /// Placed for good, and as high as its own rectangle.
    Object& AddStaticItem(const Template& item);
    void AddDynamicItem(std::shared_ptr<const ScrollRowData> data);

    /// Has every row in sight drawn again.
    void Refresh();
    void Clear();

    /// Of the row's top edge; the origin for data that is not in the list.
    Vec2 GetItemPosition(const ScrollRowData& data) const;

private:
    static constexpr float MARGIN_MIN = 5;
    static constexpr float MARGIN_MAX = 5;

    struct ItemInfo {
        float minPos;  ///< y grows upwards from the content's top, so both are negative
        float maxPos;
        std::shared_ptr<const ScrollRowData> data;
        Handle<Object> displayItem;
    };

    void OnLateUpdate() override { ShowRowsInSight(); }

    void ShowRowsInSight();
    void EnableItem(ItemInfo& row);
    void DisableItem(ItemInfo& row);
    void DisableAllItems();
    void IncreaseSize(float amount);

    Template scrollItemProto;
    float rowHeight = 0;
    float size = MARGIN_MIN;
    std::vector<ItemInfo> items;  ///< from the top
    std::vector<Handle<Object>> spareViews;

    // The rows that have a view.
    std::size_t firstShown = 0;
    std::size_t endShown = 0;
};

}  // namespace quelmora
