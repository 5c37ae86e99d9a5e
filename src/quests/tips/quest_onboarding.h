#pragma once

#include <functional>

#include "engine/scene/object.h"
#include "quests/quest_state.h"
#include "widgets/elements/create_element_button.h"

namespace quelmora {

/// In a tutorial level, Tolli asks each question and points at its answer. It sits on "QuestOnboardPanel".
class QuestOnboarding : public Component {
public:
    using ButtonTemplates = std::function<Template(CreateElement::ElemType)>;

    QuestOnboarding(Object& overlay, Object& tipButtonPanel, ButtonTemplates buttonTemplates)
        : overlay(overlay), tipButtonPanel(tipButtonPanel), buttonTemplates(std::move(buttonTemplates)) {}

    /// The colour question first points at the tip button, and at its answer only once the tip has been seen.
    void ShowOnboarding(QuestState newQuestion, CreateElementButton* rightButton);
    void SetShown(bool isShown);
    void StopPointingAtTip() const;
    void OnTipClosed();

    /// Also brings the object to the front of its siblings.
    static void SetWorldPosByRectTransformCenter(Object& object, const Object& target);

private:
    void OnLateUpdate() override;

    void PointAtAnswer();

    Handle<Object> overlay;
    Handle<Object> tipButtonPanel;
    ButtonTemplates buttonTemplates;
    QuestState question = QuestState::Inactive;
    Handle<CreateElementButton> answer;
    Handle<Object> clone;
    float pointingSince = 0;
};

}  // namespace quelmora
