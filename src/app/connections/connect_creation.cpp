/*
 * Joins the making of slimes to onboarding, start-up, notifications, the album, quests and the
 * back key. Some links are signals that set the creator to work or carry its wishes to others; the
 * rest are functions through which onboarding and the notifications ask about its state.
 */
#include "app/back_key.h"
#include "app/connections/connections.h"
#include "app/notifications/notif_helper.h"
#include "app/start_up/start_up.h"
#include "collection/album/album_card_zoom.h"
#include "creation/slime_creator.h"
#include "quests/quest_manager.h"
#include "shell/screens/onboarding.h"
#include "slime/slimer.h"

namespace quelmora {

void ConnectCreation() {
    Onboarding::Instance().isCreating = [] { return SlimeCreator::Instance().IsActive(); };
    Onboarding::Instance().completedCreations = SlimeCreator::GetCompletedCreationCount;
    Slimer::Instance().Fingers().lifted.Connect([] { SlimeCreator::Instance().OnFingerUp(); });
    StartUp::Instance().initialising.Connect([] { SlimeCreator::Instance().OnInitApp(); });
    NotifHelper::Instance().unavailableElements = [] {
        // Asked anew at each call, so the answer follows the time locks as they stand then.
        return SlimeCreator::Instance().gate.timeLocks.UnavailableElements();
    };
    AlbumCardZoom::Instance().creationWanted.Connect([](const CreateElement& element) {
        // Creation starts first, so that the scroll to the card's element acts on a creation
        // already under way.
        SlimeCreator::Instance().OnCreateStart();
        SlimeCreator::Instance().ScrollTo(&element);
    });
    SlimeCreator::Instance().questWanted.Connect([] { QuestManager::Instance().OnPlayFromDIY(); });
    // Leaving takes the same way as the back key: an interstitial, and then the selection.
    SlimeCreator::Instance().leaveWanted.Connect([] { BackKey::Instance().BackButtonManager(); });
}

}  // namespace quelmora
