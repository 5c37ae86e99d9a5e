#include "engine/scene/game_clock.h"

#include <algorithm>

namespace quelmora {

void GameClock::Tick(double realSeconds) {
    constexpr double LONGEST_FRAME = 1.0 / 3;  // a stall slows the game down instead of making it jump
    const double seconds = std::min(realSeconds, LONGEST_FRAME);
    unscaledDelta = static_cast<float>(seconds);
    delta = unscaledDelta * timeScale;
    now += seconds * timeScale;
    ++frame;
}

}  // namespace quelmora
