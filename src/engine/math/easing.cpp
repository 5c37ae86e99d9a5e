/*
 * Shapes progress with powers and sines, building curves on one another; clamping happens in
 * Linear, which they all reach.
 */
#include "engine/math/easing.h"

#include <cmath>
#include <numbers>

namespace quelmora {

namespace {

constexpr float PI = std::numbers::pi_v<float>;

}  // namespace

float Ease::Linear(float progress) { return Clamp01(progress); }

float Ease::QuadIn(float progress) { return Linear(progress) * Linear(progress); }

float Ease::CubicIn(float progress) { return QuadIn(progress) * Linear(progress); }

// The In curve run backwards and flipped: at 0.5 it gives 1 - 0.125 = 0.875.
float Ease::CubicOut(float progress) { return 1 - CubicIn(1 - progress); }

float Ease::SineIn(float progress) { return 1 - SineOut(1 - progress); }

float Ease::SineOut(float progress) { return std::sin(Linear(progress) * PI / 2); }

float Ease::SineInOut(float progress) { return (1 - std::cos(Linear(progress) * PI)) / 2; }

float Ease::BackOut(float progress) { return BackOutBy(progress, 1); }

float Ease::BackOutBy(float progress, float overshoot) {
    const float rest = Linear(1 - progress);
    // The sine is about zero at both ends, so only the middle swings: progress 0.5 with overshoot
    // 1 gives 1 - (0.125 - 0.5) = 1.375.
    return 1 - (CubicIn(rest) - overshoot * rest * std::sin(rest * PI));
}

}  // namespace quelmora
