#pragma once

#include <random>
#include <vector>

#include "bake/sounds/recipe.h"

namespace quelmora {

constexpr int SAMPLE_RATE = 44100;

using Waveform = std::vector<float>;

constexpr std::size_t SampleCount(float seconds) { return static_cast<std::size_t>(seconds * SAMPLE_RATE); }

/// From 0 to 1. The standard's distributions differ between libraries; its generators don't.
inline float Chance(std::mt19937& dice) { return static_cast<float>(dice()) / static_cast<float>(std::mt19937::max()); }

/// One pop, click, squelch or note. It begins and ends in silence.
Waveform RenderGrain(const SoundLayer& layer, float pitch, float seconds, std::mt19937& dice);

}  // namespace quelmora
