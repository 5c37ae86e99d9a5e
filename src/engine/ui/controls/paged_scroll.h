#pragma once

#include "engine/ui/controls/scroll_view.h"

namespace quelmora {

/// A horizontal scroll view that comes to rest on a page. The content's children, shown or not, are the pages: it
/// lays them side by side, each as large as the viewport.
class PagedScroll : public ScrollView {
public:
    explicit PagedScroll(UiRect* content = nullptr) : ScrollView(ScrollAxes::Horizontal, content) {}

    /// Lays the pages out now, which otherwise happens in the update after their number has changed.
    void ArrangePages();

    int Page() const { return page; }

    /// Slides there, or jumps while it is hidden.
    void GoToPage(int index);

    /// A swipe has chosen another page.
    Signal<int> pageChanged;

private:
    void OnEnable() override { isPlaced = false; }
    void Coast(float seconds) override;
    void OnReleased() override;

    int page = 0;
    int arrangedPages = 0;
    bool isPlaced = false;
};

}  // namespace quelmora
