/*
 * Links the quest manager to fingers, energy, notifications, start-up and the gallery. It hears of
 * lifted fingers and tapped energy notifications, and supplies the level index and the busy state
 * that others ask for.
 */
#include "app/connections/connections.h"

#include <algorithm>
#include <iterator>

#include "app/notifications/notif_helper.h"
#include "app/start_up/start_up.h"
#include "collection/gallery/slime_gallery.h"
#include "core/economy/quest_energy.h"
#include "quests/quest_manager.h"
#include "slime/slimer.h"

namespace quelmora {

void ConnectQuests() {
    QuestEnergy::Instance().currentLevelIndex = [] { return QuestManager::Instance().CurrentLevelIndex(); };
    Slimer::Instance().Fingers().lifted.Connect([] { QuestManager::Instance().OnFingerUp(); });
    NotifHelper::Instance().energyTapped.Connect([] { QuestManager::Instance().OnPlayFromNotification(); });

    auto& isBusy = StartUp::Instance().isBusyWithLaunchRequest;
    // The capture copies the old check before the assignment replaces it. Capturing the reference
    // instead would make the new check call itself without end.
    isBusy = [isBusyElsewhere = isBusy] {
        const QuestManager& quest = QuestManager::Instance();
        return NotifHelper::Instance().IsPendingAction() || quest.IsStarting() || quest.IsActive() || isBusyElsewhere();
    };

    QuestManager::Instance().findSlimesByUuid = [](const std::string& uuid) {
        std::vector<SlimeUIElement> namesakes;
        // Gathers copies of the matching entries; an unknown identifier gives an empty list.
        std::ranges::copy_if(SlimeGallery::Instance().Entries(), std::back_inserter(namesakes),
                             [&](const SlimeUIElement& entry) { return entry.uuid == uuid; });
        return namesakes;
    };
}

}  // namespace quelmora
