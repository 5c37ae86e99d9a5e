#pragma once

#include "engine/scene/component.h"
#include "quests/quest_state.h"

namespace quelmora {

/// The quest's tune, and the panel with its switch.
class QuestMusic : public Component {
public:
    void Follow(QuestState newState);
    void ToggleMusic(bool musicOn);

private:
    void OnUpdate() override;

    void SetMusic(bool skipDelay) const;
    bool IsSwitchLocked() const;

    QuestState state = QuestState::Inactive;
};

}  // namespace quelmora
