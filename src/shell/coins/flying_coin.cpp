/*
 * Drives a coin through timed states: wait, grow in, hover, dart, then off. Fly starts the trip
 * and OnUpdate advances it. SetState restarts the shared timer, so the time in each state counts
 * from zero, while the spin keeps a timer of its own that runs on across the states.
 */
#include "shell/coins/flying_coin.h"

#include "engine/math/easing.h"
#include "engine/math/random.h"
#include "engine/scene/game_clock.h"
#include "engine/scene/object.h"
#include "engine/ui/image.h"

namespace quelmora {

namespace {

constexpr float SPIN_FPS = 12;
constexpr float APPEAR_DURATION = 0.2f;
constexpr float WAIT_FLY_DURATION = 0.2f;
constexpr float FLY_DURATION = 0.3f;

constexpr float FADING_SHARE = 0.03f;  ///< of the flight, at its end
constexpr float LANDING_ALPHA = 0.1f;

}  // namespace

void FlyingCoin::Fly(Vec3 from, Vec3 to, float delay) {
    waitAppearDuration = delay;
    posFrom = from;
    posTo = to;
    SetState(State::WAIT_APPEAR);
    GetObject().SetWorldPosition(posFrom);
    // Zero scale and alpha keep the coin out of sight during its delay, although its object is
    // already active.
    Appear(0);
    ShowFrame(Random::Range(0, static_cast<int>(animationSprites.size())));
}

void FlyingCoin::OnUpdate() {
    timer += DeltaTime();
    Spin();
    switch (state) {
        case State::OFF:
        case State::DISAPPEAR: break;
        case State::WAIT_APPEAR:
            if (timer >= waitAppearDuration) SetState(State::APPEAR);
            break;
        case State::APPEAR:
            Appear(timer / APPEAR_DURATION);
            if (timer >= APPEAR_DURATION) SetState(State::WAIT_FLY);
            break;
        case State::WAIT_FLY:
            if (timer >= WAIT_FLY_DURATION) SetState(State::FLY);
            break;
        case State::FLY:
            Travel(timer / FLY_DURATION);
            if (timer >= FLY_DURATION) {
                // Hidden before the callback, so that a Fly started from onLanded isn't switched
                // off again.
                Hide();
                onLanded();
            }
            break;
    }
}

void FlyingCoin::SetState(State newState) {
    state = newState;
    timer = 0;
    GetObject().SetActive(state != State::OFF);
}

void FlyingCoin::Spin() {
    animationTimer += DeltaTime();
    // At 12 frames a second, the picture changes once more than 1/12 s has built up. The sprite
    // list must not be empty, as its size is the divisor.
    if (animationTimer > 1 / SPIN_FPS) ShowFrame((currentFrame + 1) % static_cast<int>(animationSprites.size()));
}

void FlyingCoin::ShowFrame(int frame) {
    currentFrame = frame;
    animationTimer = 0;
    GetObject().Get<Image>().texture = animationSprites.at(static_cast<std::size_t>(frame));
}

void FlyingCoin::Appear(float progress) {
    GetObject().localScale = Vec3(Ease::CubicOut(progress));
    GetObject().Get<Image>().SetAlpha(Clamp01(progress));
}

void FlyingCoin::Travel(float progress) {
    GetObject().SetWorldPosition(Lerp(posFrom, posTo, Ease::CubicIn(progress)));
    // Below zero until 97% of the flight, then up to 1 at the end: progress 0.985 gives 0.5.
    const float fading = (progress - (1 - FADING_SHARE)) / FADING_SHARE;
    GetObject().Get<Image>().SetAlpha(Lerp(1.0f, LANDING_ALPHA, Ease::CubicIn(fading)));
}

}  // namespace quelmora
