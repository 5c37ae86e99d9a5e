#pragma once

#include "engine/math/vectors.h"
#include "engine/render/pixels.h"

namespace quelmora {

/// The palette is a ring of `count` colours. Each `draw` from 0 to `count` - 4 gives another of those that are neither
/// the correct one nor next to it.
int WrongOption(int count, int correct, int draw);

/// Stirring first changes nothing, then wipes the mystery white, and at last brings out the hidden colour.
/// A spiral that closes on the middle of the screen then covers what the finger has missed.
namespace Reveal {

// In seconds of stirring.
constexpr float INIT_DURATION = 5;
constexpr float FADE_DURATION = 10;
constexpr float FULL_DURATION = INIT_DURATION + FADE_DURATION;
constexpr float SPIRAL_START = FULL_DURATION + 1;

constexpr int MAX_SPIRAL_FRAMES = 145;

enum class Brush { Finger, Spiral };

/// Draws one dab, as it looks after `stirTime` seconds. `hidden` has the size of `picture`.
void Dab(Pixels& picture, const Pixels& hidden, glm::ivec2 center, float stirTime, Brush brush);

Vec2 SpiralPoint(int frame, Vec2 screenSize);

}  // namespace Reveal

}  // namespace quelmora
