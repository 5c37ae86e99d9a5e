#pragma once

#include "engine/scene/component.h"
#include "platform/support/singleton.h"

namespace quelmora {

/// Covers the screen while the game starts.
class SplashOverlay : public Component, public Singleton<SplashOverlay> {
public:
    void Show();

    /// Starts the time after which it disappears.
    void FadeOut() { timer = 0; }

private:
    static constexpr float DURATION = 0.6f;

    void OnUpdate() override;

    float timer = 0;
};

}  // namespace quelmora
