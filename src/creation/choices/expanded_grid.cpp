/*
 * Fills one scrolling section of cards for each of three kinds of element, shows the section that
 * matches the current step, and slides the sheet in and out. The sections must be filled before
 * one can be selected, and the selection also names the list that is hidden while the sheet covers
 * it. All slides share one counter: starting or closing raises it, and a slide that finds it
 * changed gives up without finishing its work.
 */
#include "creation/choices/expanded_grid.h"

#include "core/catalogue/create_data.h"
#include "engine/math/easing.h"
#include "engine/scene/game_clock.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/scroll_view.h"
#include "platform/support/log.h"
#include "shell/screens/screens.h"
#include "slime/slimer.h"
#include "widgets/cards/card_row_data.h"
#include "widgets/elements/quest_horizontal_list.h"
#include "widgets/lists/fast_scroller.h"

namespace quelmora {

namespace {

constexpr float SHOW_DURATION = 0.5f;
constexpr float HIDE_DURATION = 0.2f;

FastScroller& RowsOf(const Object& section) {
    return section.Get<ScrollView>().Content().GetObject().Get<FastScroller>();
}

}  // namespace

// The resting place is read here, before any slide has moved the inner panel, and every later
// position is measured from it.
ExpandedGrid::ExpandedGrid(Object& mainPanel, Template sectionTemplate)
    : panel(mainPanel.DeepChild("ExpandCreateSelectionPanel")),
      innerPanel(panel.DeepChild("InnerPanel")),
      sectionTemplate(std::move(sectionTemplate)),
      restPosition(innerPanel.Get<UiRect>().AnchoredPosition()) {}

void ExpandedGrid::InitExpandedSelection() {
    CreateData& catalogue = CreateData::Instance();
    AddSelectionCategory(catalogue.protos);
    AddSelectionCategory(catalogue.protoColors);
    AddSelectionCategory(catalogue.decos);
}

template <class Element>
void ExpandedGrid::AddSelectionCategory(std::vector<Element>& elements) {
    // The first element tells the kind of them all, so an empty list throws here.
    const CreateElement::ElemType type = elements.at(0).Type();
    Object& section = Instantiate(sectionTemplate, innerPanel);
    section.name = "Type." + ToString(type);
    createScrolls[type] = section;
    for (const auto& row : DealCardRows<CreateCardRowData>(elements)) RowsOf(section).AddDynamicItem(row);
}

void ExpandedGrid::SetExpandedSelection(std::string_view stateName, CreateElement::ElemType type, Object& choicePanel) {
    const std::vector<QuestHorizontalList*> lists = choicePanel.FindDeepChildren<QuestHorizontalList>();
    // Leaves the former list and section in place.
    if (lists.empty()) return Log::Error("Unable to locate state scroller for state:{}", stateName);
    stateScroller = lists.front();
    stateScroller->GetObject().SetActive(true);
    for (const auto& [kind, section] : createScrolls) {
        section->SetActive(kind == type);
        section->Get<ScrollView>().SetNormalizedPosition({0, 1});
    }
}

void ExpandedGrid::Refresh() const {
    for (const auto& [kind, section] : createScrolls) RowsOf(*section).Refresh();
}

Routine ExpandedGrid::ExpandedSelectionShow() {
    panel.SetActive(true);
    // The bowl is switched off only on arrival, since it can still be seen behind the rising
    // sheet. Hiding does the reverse and switches it on before the sheet moves.
    co_await Slide(0, 1, SHOW_DURATION, [this] { ShowWhatItCovers(false); });
}

Routine ExpandedGrid::ExpandedSelectionHide() {
    ShowWhatItCovers(true);
    co_await Slide(1, 0, HIDE_DURATION, [this] { panel.SetActive(false); });
}

void ExpandedGrid::ExpandedSelectionHideFinalize() {
    // Raised even when the panel is closed already, so that a slide still waiting for its next
    // frame ends there.
    ++slideCount;
    if (!panel.IsActive()) return;
    panel.SetActive(false);
    ShowWhatItCovers(true);
}

Routine ExpandedGrid::Slide(float from, float to, float duration, std::function<void()> onArrival) {
    const int slide = ++slideCount;
    // No touches while the sheet moves. A slide that is overtaken leaves them off, and the one
    // that completes turns them on again.
    innerPanel.Get<CanvasGroup>().blocksRaycasts = false;
    for (float elapsed = 0; elapsed < duration; elapsed += DeltaTime()) {
        ShowRisen(Lerp(from, to, Ease::SineInOut(elapsed / duration)));
        co_await NextFrame{};
        // If hiding starts during showing, the count goes from 1 to 2 and the first slide stops
        // here. Its onArrival must not run, or it would switch off the bowl that hiding has just
        // brought back.
        if (slide != slideCount) co_return;
    }
    // The loop ends before the curve reaches its end, so the exact final place is set here.
    ShowRisen(to);
    innerPanel.Get<CanvasGroup>().blocksRaycasts = true;
    onArrival();
}

void ExpandedGrid::ShowRisen(float share) const {
    // At 0 the sheet lies its panel's full height below its resting place and is transparent; at
    // 0.25 with a height of 800 it is 600 below.
    const float drop = (1 - share) * panel.Get<UiRect>().Size().y;
    innerPanel.Get<UiRect>().SetAnchoredPosition(restPosition - Vec2(0, drop));
    panel.Get<CanvasGroup>().alpha = share;
}

// With no slime to simulate in step, the grid can scroll at the menus' rate.
void ExpandedGrid::ShowWhatItCovers(bool isShown) const {
    SetTargetFrameRate(isShown ? Screens::SLIME_FRAME_RATE : Screens::MENU_FRAME_RATE);
    if (isShown) {
        Slimer::Instance().EnableSlimeGraphics();
        if (stateScroller) stateScroller->ShowWithoutScroll();
    } else {
        Slimer::Instance().DisableSlimeGraphics();
        if (stateScroller) stateScroller->GetObject().SetActive(false);
    }
}

}  // namespace quelmora
