/*
 * Presents the most recently unlocked element in a popup and leads on to creation if the player
 * wants to try it. The element is kept only on the "RewardIcon" button, where ShowUnlockReward
 * puts it and OnRewardClose reads it back. The popup therefore has to be shown before it can be
 * closed.
 */
#include "app/unlock_reward.h"

#include "app/start_up/remote_settings.h"
#include "core/catalogue/create_data.h"
#include "core/usage/analytics.h"
#include "creation/slime_creator.h"
#include "engine/animation/animator.h"
#include "shell/dialogs/busy_panel.h"
#include "shell/dialogs/modal_dialogs.h"
#include "shell/screens/slime_switcher.h"

namespace quelmora {

bool UnlockReward::ShowUnlockReward() {
    // Both checks come before anything on screen changes, so a false result leaves the open
    // dialogs as they were.
    if (!RemoteSettings::Instance().showUnlockedReward) return false;
    CreateElement* element = CreateData::Instance().GetRecentUnlocked();
    if (!element) return false;

    Object& panel = GetObject();
    ModalDialogs::Instance().CloseAllDialogs();
    panel.SetActive(true);
    panel.DeepChild("ClickBox").SetActive(true);
    panel.DeepChild<Animator>("Present").SetTrigger("BoxAppear");
    panel.DeepChild<CreateElementButton>("RewardIcon").SetElementData(*element);
    return true;
}

void UnlockReward::OnRewardClose(bool gotoDIY) {
    const CreateElement& element = *GetObject().DeepChild<CreateElementButton>("RewardIcon").Element();
    AnalyticsEvent("UnlockRewardPopup", {{"element", element.name}, {"gotoDIY", FlagText(gotoDIY)}});
    if (gotoDIY) return StartRoutine(TryRewardCR(element));
    GetObject().SetActive(false);
}

Routine UnlockReward::TryRewardCR(const CreateElement& element) {
    BusyCover cover;
    co_await SlimeSwitcher::Instance().FinalizeAllActivities();
    SlimeCreator::Instance().ScrollTo(&element);
    cover.HandOver();  // creation lets it go two frames after it opens
    SlimeCreator::Instance().OnCreateAfterAd();
}

}  // namespace quelmora
