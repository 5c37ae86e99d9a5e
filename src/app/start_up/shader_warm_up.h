#pragma once

#include "engine/scene/component.h"

namespace quelmora {

/// Has the shaders compiled behind the splash, one a frame, where the wait doesn't hold up a finger.
class ShaderWarmUp : public Component {
private:
    void OnStart() override { StartRoutine(WarmUpAll()); }

    static Routine WarmUpAll();
};

}  // namespace quelmora
