/*
 * Builds one button per element and afterwards only shows or hides them, so a level's options act
 * as a filter over buttons that stay in place.
 */
#include "quests/steps/answer_list.h"

#include <algorithm>

#include "widgets/elements/quest_horizontal_list.h"

namespace quelmora {

void AnswerList::AddButton(CreateElement& element) {
    Object& object = Instantiate(buttonTemplate, GetObject().DeepChild("Content"));
    const std::string prefix = object.name;
    buttons.emplace_back(object.Get<CreateElementButton>())->SetElementData(element, prefix);
}

// An option that matches no button is skipped. The layout is fixed up last, once the active
// buttons are settled.
void AnswerList::Offer(const ChallengeData::Names& options) {
    for (const auto& button : buttons)
        button->GetObject().SetActive(std::ranges::count(options, button->Element()->name) > 0);
    GetObject().Get<QuestHorizontalList>().FixList();
}

// First in the order the buttons were built, which needn't be the order of the level's options.
CreateElementButton* AnswerList::FirstOffered() const {
    const auto first = std::ranges::find_if(buttons, [](const auto& button) { return button->GetObject().IsActive(); });
    return first == buttons.end() ? nullptr : first->Get();
}

CreateElementButton* AnswerList::Find(std::string_view elementName) const {
    const auto match =
        std::ranges::find_if(buttons, [&](const auto& button) { return button->Element()->name == elementName; });
    return match == buttons.end() ? nullptr : match->Get();
}

}  // namespace quelmora
