/*
 * Keeps its object on screen until 0.6 seconds of frame time have passed since the latest FadeOut.
 */
#include "app/start_up/splash_overlay.h"

#include "engine/scene/game_clock.h"
#include "engine/scene/object.h"

namespace quelmora {

void SplashOverlay::Show() {
    GetObject().SetActive(true);
    FadeOut();
}

void SplashOverlay::OnUpdate() {
    timer += DeltaTime();
    if (timer >= DURATION) GetObject().SetActive(false);
}

}  // namespace quelmora
