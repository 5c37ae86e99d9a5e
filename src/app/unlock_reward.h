#pragma once

#include "core/catalogue/create_element.h"
#include "engine/scene/object.h"
#include "platform/support/singleton.h"

namespace quelmora {

/// The popup that presents an element whose long time lock ran out while the player was away.
class UnlockReward : public Component, public Singleton<UnlockReward> {
public:
    /// False when the remote configuration doesn't allow it, or there is no such element.
    bool ShowUnlockReward();
    /// With `gotoDIY`, a creation opens at the element.
    void OnRewardClose(bool gotoDIY);

private:
    Routine TryRewardCR(const CreateElement& element);
};

}  // namespace quelmora
