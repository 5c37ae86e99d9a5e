#pragma once

#include "engine/scene/component.h"
#include "platform/support/signal.h"
#include "platform/support/singleton.h"

namespace quelmora {

/// Takes in new values of the remote configuration.
class RemoteSettings : public Component, public Singleton<RemoteSettings> {
public:
    /// Whether the popup for a newly unlocked element may be shown.
    bool showUnlockedReward = false;

private:
    void OnCreate() override;

    void OnRemoteSettingsUpdate();

    Subscription updates;
};

}  // namespace quelmora
