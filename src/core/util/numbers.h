#pragma once

#include <utility>
#include <vector>

#include "engine/math/random.h"

namespace quelmora {

namespace GameUtils {

/// A logistic step of steepness `s` centred at `c`, scaled to run from 0 at t = 0 to 1 at t = 1.
float EaseSigmoid(float t, float s, float c = 0.5f);

/// The frame rate that the game's smoothing rates are tuned for.
constexpr float REFERENCE_FPS = 30;

/// The factor that smooths as much in `deltaTime` as `rate` does in one frame at `referenceFPS`.
float LerpTimeFactor(float rate, float referenceFPS, float deltaTime);

/// For this frame.
float LerpTimeFactor(float rate);

/// Never negative for a positive `m`.
float Mod(float x, float m);

template <class Item>
void Shuffle(std::vector<Item>& items) {
    const int count = static_cast<int>(items.size());
    for (int i = 0; i < count - 1; ++i) std::swap(items[i], items[Random::Range(i, count)]);
}

}  // namespace GameUtils

}  // namespace quelmora
