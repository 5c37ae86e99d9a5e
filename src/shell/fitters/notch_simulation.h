#pragma once

#include "engine/scene/component.h"
#include "platform/support/singleton.h"
#include "platform/window.h"

namespace quelmora {

/// For developers: a window of exactly a notched phone's size gets that phone's safe area.
class NotchSimulation : public Component, public Singleton<NotchSimulation> {
public:
    /// The simulated one, or else the device's.
    static SafeArea CurrentSafeArea();

private:
    void OnCreate() override { SetIPhoneXDebug(); }
    void OnUpdate() override { SetIPhoneXDebug(); }

    void SetIPhoneXDebug();

    glm::ivec2 resolution{};
    bool isSimulating = false;
};

}  // namespace quelmora
