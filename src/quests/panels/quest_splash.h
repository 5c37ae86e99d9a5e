#pragma once

#include "engine/animation/animator.h"

namespace quelmora {

/// Tolli's greeting, which covers a level that a notification has started. The play button waits until it is gone.
class QuestSplash : public Component {
public:
    explicit QuestSplash(Animator& playButtonPanel) : playButtonPanel(playButtonPanel) {}

    void SetShown(bool isShown);
    void SkipSplash();

private:
    void OnUpdate() override;

    Handle<Animator> playButtonPanel;
    float timer = 0;
};

}  // namespace quelmora
