#pragma once

#include <vector>

#include "engine/scene/object.h"
#include "quests/levels/challenge_data.h"
#include "widgets/elements/create_element_button.h"

namespace quelmora {

/// A list with a button for every element of one kind, of which a level shows the few that it offers.
class AnswerList : public Component {
public:
    /// The template's object is named with the prefix that the buttons' names get.
    explicit AnswerList(Template buttonTemplate) : buttonTemplate(std::move(buttonTemplate)) {}

    /// Only the first call builds anything.
    template <class Element>
    void PopulateButtons(std::vector<Element>& elements) {
        if (!buttons.empty()) return;
        for (Element& element : elements) AddButton(element);
    }

    void Offer(const ChallengeData::Names& options);
    /// Null when none is offered.
    CreateElementButton* FirstOffered() const;
    /// Offered or not; null for an unknown name.
    CreateElementButton* Find(std::string_view elementName) const;

private:
    void AddButton(CreateElement& element);

    Template buttonTemplate;
    std::vector<Handle<CreateElementButton>> buttons;
};

}  // namespace quelmora
