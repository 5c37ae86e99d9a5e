/*
 * Brings an object into view by moving the scroll views and pagers around it while the game runs.
 * A path that finds nothing on show first sends a search through the lists, which stops with the
 * object built and shown; then the object is centred in its list, its page is turned to, and the
 * result is checked for obstacles. Running frames can destroy objects, so lists are held by
 * handles and the path is resolved anew after each stage.
 */
#include "play/scrolling.h"

#include <cmath>

#include "engine/scene/scene.h"
#include "engine/ui/controls/paged_scroll.h"
#include "play/screen.h"
#include "play/script_error.h"

namespace quelmora {

namespace {

void TurnToPageOf(HostedGame& game, PagedScroll& pages, const Object& object) {
    constexpr double SLIDE_SECONDS = 0.7;
    const UiRect& strip = pages.Content();
    // Climbs to the strip's direct child that holds the object. An object outside the strip ends
    // at the tree's root, which isn't among the pages, and nothing is turned.
    const Object* page = &object;
    while (page->Parent() && page->Parent() != &strip.GetObject()) page = page->Parent();
    const std::vector<Object*> all = strip.GetObject().Children();
    const auto index = static_cast<int>(std::ranges::find(all, page) - all.begin());
    if (index == pages.Page() || index == std::ssize(all)) return;

    pages.GoToPage(index);
    pages.pageChanged.Emit(index);
    game.RunFor(SLIDE_SECONDS);
}

void Centre(ScrollView& list, const Object& object) {
    const UiRect& viewport = list.Viewport();
    // Both points are in the viewport's space: an object 300 below the centre moves the content up
    // by 300. The clamp then keeps the first and last rows from being pulled past the list's ends.
    const Vec2 place = viewport.GetObject().WorldToLocal(object.Get<UiRect>().WorldCenter());
    UiRect& content = list.Content();
    content.SetAnchoredPosition(content.AnchoredPosition() + viewport.LocalRect().Center() - place);
    list.SetNormalizedPosition(glm::clamp(list.NormalizedPosition(), 0.0f, 1.0f));
}

void BringIntoView(HostedGame& game, Object& object) {
    if (auto* list = object.Parent()->FindInParents<ScrollView>(); list && !dynamic_cast<PagedScroll*>(list)) {
        Centre(*list, object);
    }
    if (auto* pages = object.Parent()->FindInParents<PagedScroll>()) TurnToPageOf(game, *pages, object);
    // Lets the new position take effect before the caller tests for obstacles.
    game.RunFrame();
}

/// From the list's top left corner to its far end, half a viewport at a time.
bool Search(HostedGame& game, const Handle<ScrollView>& list, std::string_view path) {
    const Vec2 before = list->Content().AnchoredPosition();
    const Vec2 views = list->Content().Size() / glm::max(list->Viewport().Size(), 1.0f);
    // Content three viewports high gives 6 steps, so 7 positions from 0 to 1. The floor of 1 keeps
    // at least 2 steps, and the division below never meets zero.
    const float steps = std::ceil(2 * std::max({views.x, views.y, 1.0f}));
    for (int step = 0; step <= static_cast<int>(steps) && list; ++step) {
        const float share = static_cast<float>(step) / steps;
        list->SetNormalizedPosition({share, 1 - share});
        game.RunFrame();
        if (FindShown(path)) return true;
    }
    // A failed search puts the list back where it was; a successful one leaves it, or the row
    // found could vanish again.
    if (list) list->Content().SetAnchoredPosition(before);
    return false;
}

PagedScroll* RunningPagerOf(const Object& object) {
    auto* pages = object.Parent() ? object.Parent()->FindInParents<PagedScroll>() : nullptr;
    return pages && pages->IsRunning() ? pages : nullptr;
}

// A list on a page that its pager keeps switched off comes into view as the player swipes to that page.
void SearchLists(HostedGame& game, std::string_view path) {
    std::vector<Handle<ScrollView>> lists;
    for (ScrollView* list : Scene::Instance().Root().FindDeepChildren<ScrollView>()) {
        if (dynamic_cast<PagedScroll*>(list)) continue;
        if (list->IsRunning() || RunningPagerOf(list->GetObject())) lists.emplace_back(list);
    }
    // Lists in plain reach are tried first, otherwise in tree order.
    std::stable_partition(lists.begin(), lists.end(), [](const auto& list) { return !Obstacle(list->GetObject()); });
    for (const auto& list : lists) {
        if (!list) continue;
        if (!list->IsRunning()) TurnToPageOf(game, *RunningPagerOf(list->GetObject()), list->GetObject());
        // Turning the page ran frames, so the handle is tested again.
        if (list && Search(game, list, path)) return;
    }
}

}  // namespace

void ScrollTo(HostedGame& game, std::string_view path) {
    if (!FindShown(path)) SearchLists(game, path);
    BringIntoView(game, Shown(path));
    if (const auto obstacle = Obstacle(Shown(path))) Fail("{} {}", path, *obstacle);
}

}  // namespace quelmora
