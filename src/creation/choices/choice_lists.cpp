/*
 * Keeps the rows of choice buttons in step with the catalogue through a map from each element's
 * address to its button. Populating adds what is missing and puts the buttons in order, and
 * refreshing empties rows and map so that the next populating builds them anew. As the keys are
 * addresses, the catalogue's elements must stay where they are while the map refers to them.
 */
#include "creation/choices/choice_lists.h"

#include "core/catalogue/create_data.h"
#include "engine/ui/controls/scroll_view.h"
#include "platform/support/log.h"
#include "shell/dialogs/panel_move.h"
#include "widgets/elements/quest_horizontal_list.h"

namespace quelmora {

namespace {

constexpr const char* LIST_NAMES[] = {"ProtoButtons", "ColorButtons", "DecoButtons", "DecoColorButtons"};

/// As near to the middle of its list as the list's ends allow.
Routine ScrollToMiddle(Object& button) {
    ScrollView& view = *button.FindInParents<ScrollView>();
    UiRect& content = view.Content();
    view.StopMovement();

    const float viewWidth = view.Viewport().Size().x;
    const float contentWidth = content.Size().x;
    // This also guards the lines below: the clamp needs its lower bound to be no higher than 0,
    // and the duration divides by the content's width.
    if (viewWidth >= contentWidth) co_return;

    const Vec2 from = content.AnchoredPosition();
    // The content's x runs from 0, at the left end, down to the view's width less its own. With a
    // view of 300 and a content of 1000, a button at 500 gives -350, while one at 100 would give
    // 50 and is held at 0.
    const float x = std::clamp(viewWidth / 2 - button.localPosition.x, viewWidth - contentWidth, 0.0f);
    // In proportion to the distance, so long and short trips go at the same average speed; 350 of
    // 1000 takes 0.35.
    const float duration = std::abs(x - from.x) / contentWidth;
    co_await MoveRectTransformToAnchoredPos(content, {x, from.y}, duration, view, Ease::SineOut);
}

}  // namespace

void ChoiceLists::PopulateButtons() {
    CreateData& catalogue = CreateData::Instance();
    PopulateButtons("CreateProtoButton", catalogue.protos, LIST_NAMES[0]);
    PopulateButtons("CreateProtoColorButton", catalogue.protoColors, LIST_NAMES[1]);
    PopulateButtons("CreateDecoButton", catalogue.decos, LIST_NAMES[2]);
    PopulateButtons("CreateDecoColorButton", catalogue.decoColors, LIST_NAMES[3]);
}

template <class Element>
void ChoiceLists::PopulateButtons(std::string_view namePrefix, std::vector<Element>& elements,
                                  std::string_view listName) {
    Object& list = mainPanel.DeepChild(listName);
    for (CreateElement& element : elements) {
        const bool hasButton = elementsToButtons.contains(&element);
        // A price only keeps an element from getting a button; one that has a button keeps it.
        // This comes before the map's [] below, which would otherwise leave an empty entry for a
        // skipped element.
        if (!hasButton && element.cost != 0) continue;
        Handle<CreateElementButton>& button = elementsToButtons[&element];
        if (!hasButton) {
            button = Instantiate(buttonTemplates(element.Type()), list).Get<CreateElementButton>();
            button->SetElementData(element, namePrefix);
        }
        button->GetObject().MakeLastChild();  // so that a newcomer gets its place in the catalogue's order
    }
}

void ChoiceLists::RefreshData() {
    for (const char* list : LIST_NAMES) DataDeleteHere(mainPanel.DeepChild(list));
}

void ChoiceLists::DataDeleteHere(Object& list) {
    // Entries are matched by their button's parent, so they go while the buttons still stand in
    // the list. Entries whose button is already gone are dropped as well.
    std::erase_if(elementsToButtons,
                  [&list](const auto& entry) { return !entry.second || entry.second->GetObject().Parent() == &list; });
    for (Object* button : list.Children()) {
        button->SetActive(false);  // so that nothing finds it before it is gone
        button->Destroy();
    }
}

void ChoiceLists::FixLists() const {
    for (QuestHorizontalList* list : mainPanel.FindDeepChildren<QuestHorizontalList>()) list->FixList();
}

std::vector<CreateElementButton*> ChoiceLists::ProtoButtons() const {
    std::vector<CreateElementButton*> buttons;
    // Walks the catalogue rather than the map, whose order is that of addresses.
    for (const CreateElementProto& proto : CreateData::Instance().protos) {
        const auto found = elementsToButtons.find(&proto);
        if (found != elementsToButtons.end()) buttons.push_back(found->second.Get());
    }
    return buttons;
}

Routine ChoiceLists::ScrollToElement() {
    co_await NextFrame{};  // whoever opened the creation may name the element only afterwards
    const auto found = elementsToButtons.find(scrollTo);
    // Returning here leaves scrollTo set, so a later call can try again once the list is showing.
    if (found == elementsToButtons.end() || !found->second->GetObject().IsShown()) co_return;
    scrollTo = nullptr;

    Object& button = found->second->GetObject();
    Log::Info("{} - {}", button.name, button.localPosition.x);
    button.DeepChild("PurchaseDoneFX").SetActive(true);
    co_await ScrollToMiddle(button);
}

}  // namespace quelmora
