/*
 * Each update of the remote configuration refreshes the popup flag, sends the player's test groups
 * to analytics and then lets the A/B tester update.
 */
#include "app/start_up/remote_settings.h"

#include "core/usage/analytics.h"
#include "platform/platform.h"
#include "platform/remote_config.h"
#include "shell/experiments/remote_ab_tester.h"

namespace quelmora {

void RemoteSettings::OnCreate() {
    updates = Device().remote->updated.Subscribe([this] { OnRemoteSettingsUpdate(); });
}

void RemoteSettings::OnRemoteSettingsUpdate() {
    const RemoteConfig& remote = *Device().remote;
    // The present value goes in as the default, so the flag keeps it without a remote one.
    showUnlockedReward = remote.GetBool("SHOW_UNLOCKED_REWARD", showUnlockedReward);

    EventData groups;
    for (const char* key : {"TEST_1_GROUP", "TEST_2_GROUP", "TEST_3_GROUP"})
        groups.emplace_back(key, remote.GetString(key));
    AnalyticsEvent("RemoteTestGroups", groups);
    RemoteABTester::Instance().Update();
}

}  // namespace quelmora
