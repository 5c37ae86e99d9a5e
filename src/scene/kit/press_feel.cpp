/*
 * Runs a damped spring each frame that pulls `squash` towards 1 while the control is pressed and
 * towards 0 otherwise, and derives `stretch` from it. Beside it, `dullness` moves at a steady rate
 * towards its own target.
 */
#include "scene/kit/press_feel.h"

#include <cmath>

#include "engine/scene/game_clock.h"
#include "engine/scene/object.h"
#include "shell/sound/audio_manager.h"

namespace quelmora {

namespace {

constexpr Vec2 PRESSED_STRETCH{1.04f, 0.88f};
constexpr float STIFFNESS = 900;
constexpr float DAMPING = 22;
constexpr float LONGEST_STEP = 1.0f / 50;  // the spring would blow up in a long frame
constexpr float AT_REST = 0.005f;

constexpr float OFF_DULLNESS = 0.85f;
constexpr float DULLNESS_PER_SECOND = 6;

}  // namespace

void PressFeel::OnEnable() {
    squash = squashSpeed = 0;
    stretch = Vec2(1);
    isNewlyShown = true;
}

void PressFeel::OnLateUpdate() {
    const float seconds = std::min(GameClock::Instance().UnscaledDelta(), LONGEST_STEP);

    const float wanted = GetControl().IsPressed() ? 1 : 0;
    // Damping of 22 is well below the critical 2 * sqrt(900) = 60, so the squash overshoots and
    // wobbles.
    squashSpeed += ((wanted - squash) * STIFFNESS - squashSpeed * DAMPING) * seconds;
    squash += squashSpeed * seconds;
    // Speed counts too, or the spring would stop short while swinging through its target.
    if (std::abs(wanted - squash) + std::abs(squashSpeed) * seconds < AT_REST) squash = wanted;
    stretch = glm::mix(Vec2(1), PRESSED_STRETCH, squash);

    // The first update after being shown jumps straight to the target; later ones fade, taking
    // about 0.14 seconds from 0 to 0.85.
    const float reach = std::exchange(isNewlyShown, false) ? 1 : DULLNESS_PER_SECOND * seconds;
    dullness += std::clamp(WantedDullness() - dullness, -reach, reach);
}

void PressFeel::OnPointerClick(const PointerEvent&) {
    if (GetControl().TakesInput() && AudioManager::Exists()) AudioManager::Instance().PlayBtnClick();
}

const Control& PressFeel::GetControl() {
    if (!control) control = GetObject().Get<Control>();
    return *control;
}

float PressFeel::WantedDullness() { return dullsWhenOff && !GetControl().TakesInput() ? OFF_DULLNESS : 0; }

}  // namespace quelmora
