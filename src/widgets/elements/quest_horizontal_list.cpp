/*
 * Fits the list's viewport to its content and controls where the list starts when it is enabled.
 */
#include "widgets/elements/quest_horizontal_list.h"

#include <algorithm>

#include "engine/ui/layout/layout_group.h"
#include "engine/ui/ui_rect.h"

namespace quelmora {

Object& QuestHorizontalList::Content() const { return GetObject().ChildAt(0); }

void QuestHorizontalList::OnAttach() { origSpacing = Content().Get<HorizontalLayout>().spacing; }

void QuestHorizontalList::OnEnable() {
    auto& list = Content().Get<UiRect>();
    list.SetAnchoredPosition({0, list.AnchoredPosition().y});
}

// Activating the object can run `OnEnable`, which sets x to 0, so the position is read before and
// put back after.
void QuestHorizontalList::ShowWithoutScroll() {
    auto& list = Content().Get<UiRect>();
    const Vec2 position = list.AnchoredPosition();
    GetObject().SetActive(true);
    list.SetAnchoredPosition(position);
}

void QuestHorizontalList::FixList() {
    auto& layout = Content().Get<HorizontalLayout>();
    const bool holdsTwo = std::ranges::count_if(Content().Children(), &Object::IsActive) == 2;
    // With `spaceForTwo` at 40, two active items get 40, while one or three get the original
    // spacing.
    layout.spacing = holdsTwo && spaceForTwo > 0 ? spaceForTwo : origSpacing;
    // Must come before the width is read below, which depends on the new spacing.
    layout.Arrange();

    auto& viewport = GetObject().Get<UiRect>();
    // With the default maximum, content 450 wide gives 450, and 800 gives 610.
    viewport.SetSize({std::min(maxWidth, Content().Get<UiRect>().Size().x), viewport.Size().y});
}

}  // namespace quelmora
