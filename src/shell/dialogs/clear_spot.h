#pragma once

#include <span>

#include "engine/math/vectors.h"

namespace quelmora {

/// How far to move `footprint` up (positive) or down, staying inside `room`, so that it covers none of `keepClear`:
/// the clear height nearest to `from`, or, when every height covers something, the one that covers least.
/// A footprint taller than the room stays where it is.
float ClearShift(const Rect& footprint, const Rect& room, std::span<const Rect> keepClear, float from = 0);

/// The area of `keepClear` that `footprint` covers, overlaps counted twice.
float CoveredArea(const Rect& footprint, std::span<const Rect> keepClear);

}  // namespace quelmora
