#pragma once

#include "engine/scene/component.h"
#include "platform/support/singleton.h"

namespace quelmora {

/// Now and then suggests sending a gift, until the player has started one.
class GiftTipPanel : public Component, public Singleton<GiftTipPanel> {
public:
    /// True when the tip was due, and has come up.
    bool ShowIfNeeded();
    /// A tip that was never answered waits on the play screen, but only for slimes that can be sent.
    void HideIfPointless();
    static void OnGiftInit();
    void GiftTipClosed(bool later);

private:
    void OnCreate() override;
    static bool HasUse();
    static bool IsTimeForTip();
};

}  // namespace quelmora
