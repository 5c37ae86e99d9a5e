#pragma once

#include "engine/scene/component.h"
#include "platform/support/singleton.h"

namespace quelmora {

/// Answers the back key: the topmost thing on screen gives way.
class BackKey : public Component, public Singleton<BackKey> {
public:
    /// What the key does where nothing else answers it: an interstitial, and then the selection.
    void BackButtonManager();

private:
    void OnUpdate() override;

    void Answer();
    Routine LeaveForSelection();

    bool isWaiting = false;
};

}  // namespace quelmora
