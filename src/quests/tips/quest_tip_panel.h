#pragma once

#include "engine/scene/component.h"
#include "platform/support/signal.h"

namespace quelmora {

/// Another look at the target.
class QuestTipPanel : public Component {
public:
    void Show();
    /// A tap that comes at once is taken for a slip, and leaves time to look.
    void HideTip();

    /// It has shrunk away after a tap.
    Signal<> closed;

private:
    void OnUpdate() override;

    void Pose(float alpha, float scale) const;

    float timeOpen = 0;
    bool isDismissed = false;
    float closingTime = 0;  ///< the time open at which it starts to close
};

}  // namespace quelmora
