#pragma once

#include "engine/scene/scene.h"

namespace quelmora {

/// Lets the boot scene show for two frames, and then loads the game.
class SceneSwap : public Component {
public:
    static constexpr const char* MAIN_SCENE = "slime";

private:
    void OnStart() override { StartRoutine(Swap()); }

    static Routine Swap() {
        co_await Frames{2};
        Scene::Instance().Load(MAIN_SCENE);
    }
};

}  // namespace quelmora
