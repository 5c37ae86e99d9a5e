#pragma once

#include <cstdint>
#include <string_view>

#include "engine/math/vectors.h"

namespace quelmora {

/// From 0 to 1, and the same on every machine.
float Hash(std::uint32_t seed, int first, int second = 0);

struct PatternSettings {
    glm::ivec2 cells{4};  ///< features across and up; whole numbers, so that the pattern repeats
    std::uint32_t seed = 1;
    int octaves = 1;
    float bands = 2;        ///< of folds, to a hill of the noise under them
    int rows = 0;           ///< of folds that run right across, however flat that noise is
    float softness = 0.2f;  ///< of a fold's crease and of a lump's foot
    float size = 0.6f;      ///< a lump's radius, in cells
};

/// Gives about -1 to 1 for a texture coordinate.
using Pattern = float (*)(Vec2 uv, const PatternSettings& settings);

float Noise(Vec2 uv, const PatternSettings& settings);

/// "noise", "folds", "lumps" or "ramp". Throws for any other name.
Pattern FindPattern(std::string_view name);

}  // namespace quelmora
