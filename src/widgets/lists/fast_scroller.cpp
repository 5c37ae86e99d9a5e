/*
 * Stacks rows and static items down the content, and gives views only to rows that overlap the
 * viewport. Adding a row just records its span and data; `ShowRowsInSight`, run on each late
 * update, works out the visible range and moves views between rows through `spareViews`.
 * `firstShown` and `endShown` bound the rows holding a view, so they must change together with the
 * views.
 */
#include "widgets/lists/fast_scroller.h"

#include <algorithm>

#include "core/util/interface.h"
#include "engine/ui/ui_rect.h"

namespace quelmora {

namespace {

/// Hangs the item from the content's top edge, as wide as the content.
void Hang(Object& item, float top, float height) {
    auto& rect = item.Get<UiRect>();
    rect.SetPivot({0.5f, 1});
    rect.SetAnchors({0, 1}, {1, 1});
    rect.SetOffsets({0, top - height}, {0, top});
}

}  // namespace

void FastScroller::SetRowTemplate(Template rowTemplate, float height) {
    scrollItemProto = std::move(rowTemplate);
    rowHeight = height;
}

Object& FastScroller::AddStaticItem(const Template& item) {
    Object& object = Instantiate(item, GetObject());
    const float height = object.Get<UiRect>().Size().y;
    // Placed at the current end, so `size` may grow only afterwards.
    Hang(object, -size, height);
    IncreaseSize(height);
    return object;
}

void FastScroller::AddDynamicItem(std::shared_ptr<const ScrollRowData> data) {
    if (!data) throw std::invalid_argument("data cannot be null");
    if (rowHeight < 0) throw std::invalid_argument("miPos > maxPos");
    // With `size` at 5 and rows 100 high, the first spans -105 to -5 and the next -205 to -105.
    items.push_back({-size - rowHeight, -size, std::move(data)});
    IncreaseSize(rowHeight);
}

void FastScroller::IncreaseSize(float amount) {
    size += amount;
    auto& content = GetObject().Get<UiRect>();
    content.SetSize({content.Size().x, size + MARGIN_MAX});
}

void FastScroller::Refresh() {
    // Taking the views away first makes the next line bind every visible row anew, since rows that
    // have a view are skipped there.
    DisableAllItems();
    ShowRowsInSight();
}

void FastScroller::Clear() {
    for (Object* child : GetObject().Children()) {
        child->SetActive(false);
        GameUtils::SafeDestroy(*child);
    }
    items.clear();
    spareViews.clear();
    // These index into `items`, which is now empty.
    firstShown = endShown = 0;
    // Brings `size` back to `MARGIN_MIN`, whatever it was.
    IncreaseSize(MARGIN_MIN - size);
}

Vec2 FastScroller::GetItemPosition(const ScrollRowData& data) const {
    // Matches by address, so an equal copy of the data is not found.
    const auto row = std::ranges::find(items, &data, [](const ItemInfo& item) { return item.data.get(); });
    return {0, row == items.end() ? 0 : row->maxPos};
}

// Rows that stay in sight keep their view; those that leave hand theirs to those that come.
void FastScroller::ShowRowsInSight() {
    // Content moved up by 250 in a viewport 400 high gives `high` -250 and `low` -650. Rows 100
    // high that start at -5 then yield `first` 2 and `end` 7, so rows 2 to 6 are shown.
    const float high = -GetObject().Get<UiRect>().AnchoredPosition().y;
    const float low = high - GetObject().Parent()->Get<UiRect>().Size().y;
    const auto rowsBefore = [this](auto isBefore) {
        // The binary search relies on rows being ordered from top to bottom, which adding only at
        // the end ensures.
        return static_cast<std::size_t>(std::ranges::partition_point(items, isBefore) - items.begin());
    };
    const std::size_t first = rowsBefore([high](const ItemInfo& row) { return row.minPos > high; });
    const std::size_t end = rowsBefore([low](const ItemInfo& row) { return row.maxPos >= low; });

    // Leaving rows go first, so their views are spare before the second loop asks for some.
    for (std::size_t i = firstShown; i < endShown; ++i) {
        if (i < first || i >= end) DisableItem(items[i]);
    }
    firstShown = first;
    endShown = end;
    for (std::size_t i = first; i < end; ++i) {
        if (!items[i].displayItem) EnableItem(items[i]);
    }
}

void FastScroller::EnableItem(ItemInfo& row) {
    if (spareViews.empty()) {
        spareViews.emplace_back(Instantiate(scrollItemProto, GetObject()));
        spareViews.back()->MakeFirstChild();
    }
    row.displayItem = spareViews.back();
    spareViews.pop_back();
    Hang(*row.displayItem, row.maxPos, rowHeight);
    row.displayItem->Get<IScrollItem>().SetData(*row.data);
}

void FastScroller::DisableItem(ItemInfo& row) {
    if (!row.displayItem) return;
    row.displayItem->Get<IScrollItem>().Hide();
    // The exchange empties the row's handle, which marks it as having no view.
    spareViews.push_back(std::exchange(row.displayItem, {}));
}

void FastScroller::DisableAllItems() {
    // Ends with both bounds equal, an empty range.
    for (; firstShown < endShown; ++firstShown) DisableItem(items[firstShown]);
}

}  // namespace quelmora
