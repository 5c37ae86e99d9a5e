/*
 * Holds formulas for easing, smoothing and wrapping numbers.
 */
#include "core/util/numbers.h"

#include <cmath>

#include "engine/scene/game_clock.h"

namespace quelmora {

float GameUtils::EaseSigmoid(float t, float s, float c) {
    const auto logistic = [s, c](float x) { return 1 / (1 + std::exp(-s * (x - c))); };
    // The bare curve only approaches 0 and 1, hence the scaling. A steepness of 0 would divide 0
    // by 0.
    return (logistic(t) - logistic(0)) / (logistic(1) - logistic(0));
}

float GameUtils::LerpTimeFactor(float rate, float referenceFPS, float deltaTime) {
    if (rate == 0 || rate == 1) return rate;
    // At 60 frames per second against 30, a rate of 0.75 becomes 1 - 0.25^0.5 = 0.5; two such
    // frames leave the same quarter.
    return 1 - std::pow(1 - rate, referenceFPS * deltaTime);
}

float GameUtils::LerpTimeFactor(float rate) { return LerpTimeFactor(rate, REFERENCE_FPS, DeltaTime()); }

// fmod keeps the sign of `x`: for -1 and 5 the steps are -1, 4 and 4.
float GameUtils::Mod(float x, float m) { return std::fmod(std::fmod(x, m) + m, m); }

}  // namespace quelmora
