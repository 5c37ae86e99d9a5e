/*
 * Lays pages out in a strip and slides it to the chosen one. While no finger holds the strip,
 * Coast replaces the base class's inertia; on release, position and speed pick the page to slide
 * to.
 */
#include "engine/ui/controls/paged_scroll.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace quelmora {

void PagedScroll::ArrangePages() {
    UiRect& strip = Content();
    arrangedPages = strip.GetObject().ChildCount();
    const auto count = static_cast<float>(arrangedPages);
    strip.SetPivot({0, 0.5f});
    strip.SetAnchors({0, 0}, {count, 1});
    strip.SetOffsets({}, {});
    for (int i = 0; i < arrangedPages; ++i) {
        auto& rect = strip.GetObject().ChildAt(i).Get<UiRect>();
        // Of three pages in a viewport 400 wide, the strip takes 1200 and page 1 spans 400 to 800.
        rect.SetAnchors({static_cast<float>(i) / count, 0}, {static_cast<float>(i + 1) / count, 1});
        rect.SetOffsets({}, {});
    }
    isPlaced = false;
}

// The lower bound is applied last, so an empty strip gives page 0 and not -1.
void PagedScroll::GoToPage(int index) { page = std::max(0, std::min(index, Content().GetObject().ChildCount() - 1)); }

void PagedScroll::Coast(float seconds) {
    constexpr float SNAP_RATE = 14;  // a second
    constexpr float SNAP_DISTANCE = 0.5f;
    if (arrangedPages != Content().GetObject().ChildCount()) ArrangePages();

    const float rest = -static_cast<float>(page) * Viewport().Size().x;
    const float gap = (Content().AnchoredPosition().x - rest) * std::exp(-SNAP_RATE * seconds);
    // The first frame after enabling or arranging jumps, as isPlaced is still false.
    const bool slides = std::exchange(isPlaced, true) && std::abs(gap) > SNAP_DISTANCE;
    Content().SetAnchoredPosition({slides ? rest + gap : rest, 0});
    StopMovement();
}

void PagedScroll::OnReleased() {
    constexpr float FLICK_SPEED = 300;  // canvas units a second
    const float width = Viewport().Size().x;
    if (width <= 0) return;

    const float position = -Content().AnchoredPosition().x / width;
    // At 1.2 pages a slow release returns to 1, and a flick to the left goes on to 2.
    float chosen = std::round(position);
    if (velocity.x < -FLICK_SPEED) chosen = std::ceil(position);
    if (velocity.x > FLICK_SPEED) chosen = std::floor(position);

    const int before = page;
    GoToPage(static_cast<int>(chosen));
    if (page != before) pageChanged.Emit(page);
}

}  // namespace quelmora
