#pragma once

#include <array>
#include <cstdint>

namespace quelmora {

/// Chance, drawn from the platform so that a seeded run repeats.
namespace Random {

/// From 0 to 1.
float Value();
float Range(float min, float max);

/// From `min` up to but not including `end`; `min` when that range is empty.
int Range(int min, int end);

/// A version 4 UUID, with its first three fields little-endian.
using Uuid = std::array<std::uint8_t, 16>;
Uuid NewUuid();

}  // namespace Random

}  // namespace quelmora
