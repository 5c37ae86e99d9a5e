#pragma once

#include "engine/math/vectors.h"

namespace quelmora {

/// Penner's curves. Each takes its progress clamped to 0..1.
namespace Ease {

using Curve = float (*)(float progress);

float Linear(float progress);
float QuadIn(float progress);
float CubicIn(float progress);
float CubicOut(float progress);
float SineIn(float progress);
float SineOut(float progress);
float SineInOut(float progress);
float BackOut(float progress);

/// `BackOut` with its swing scaled.
float BackOutBy(float progress, float overshoot);

}  // namespace Ease

}  // namespace quelmora
