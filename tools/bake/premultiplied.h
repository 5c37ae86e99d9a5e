#pragma once

#include "engine/render/pixels.h"

namespace quelmora {

/// Lays one premultiplied colour over another.
constexpr Color Over(Color top, Color bottom) { return top + bottom * (1 - top.a); }

constexpr Color Straightened(Color color) { return color.a > 0 ? (color * (1 / color.a)).WithAlpha(color.a) : CLEAR; }

/// A picture with premultiplied alpha, at half its size and with straight alpha.
Pixels Resolve(const Pixels& premultiplied);

}  // namespace quelmora
