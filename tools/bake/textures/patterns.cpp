#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

#include "bake/textures/patterns.h"

namespace quelmora {

namespace {

constexpr float PI = std::numbers::pi_v<float>;

/// Two random numbers from 0 to 1 for a cell of a grid that repeats.
Vec2 CellChance(glm::ivec2 cell, glm::ivec2 period, std::uint32_t seed) {
    const glm::ivec2 wrapped = (cell % period + period) % period;
    return {Hash(seed, wrapped.x, wrapped.y), Hash(~seed, wrapped.x, wrapped.y)};
}

float GradientNoise(Vec2 uv, glm::ivec2 cells, std::uint32_t seed) {
    // Without the shift, every layer would be zero at the same grid points.
    const Vec2 place = uv * Vec2(cells) + Vec2(Hash(seed, -1), Hash(seed, -2));
    const glm::ivec2 cell = glm::floor(place);
    const Vec2 part = place - Vec2(cell);
    const auto corner = [&](int x, int y) {
        return glm::dot(CellChance(cell + glm::ivec2(x, y), cells, seed) * 4.0f - 2.0f, part - Vec2(x, y));
    };
    const Vec2 ease = part * part * part * (part * (part * 6.0f - 15.0f) + 10.0f);
    return Lerp(Lerp(corner(0, 0), corner(1, 0), ease.x), Lerp(corner(0, 1), corner(1, 1), ease.x), ease.y);
}

/// Round ropes with creases between them, along the contour lines of a noise.
float Folds(Vec2 uv, const PatternSettings& settings) {
    const float wave = std::sin(PI * (settings.bands * Noise(uv, settings) + static_cast<float>(settings.rows) * uv.y));
    return 2 * (std::hypot(wave, settings.softness) - settings.softness) - 1;
}

/// Domes of several sizes that run into each other.
float Lumps(Vec2 uv, const PatternSettings& settings) {
    const Vec2 place = uv * Vec2(settings.cells);
    const glm::ivec2 home = glm::floor(place);
    float weights = 1;  // a soft maximum of the domes and the ground
    for (int y = -2; y <= 2; ++y) {
        for (int x = -2; x <= 2; ++x) {
            const glm::ivec2 cell = home + glm::ivec2(x, y);
            const Vec2 chance = CellChance(cell, settings.cells, settings.seed);
            const float share = Lerp(0.55f, 1.0f, glm::fract(chance.x * 97));
            const Vec2 away = (place - Vec2(cell) - chance) / settings.size;
            weights += std::exp((share * share - glm::dot(away, away)) / settings.softness);
        }
    }
    return 2 * settings.softness * std::log(weights) - 1;
}

/// Rises by 1 for each cell. It doesn't repeat, but as a hue it does.
float Ramp(Vec2 uv, const PatternSettings& settings) { return glm::dot(uv, Vec2(settings.cells)); }

}  // namespace

float Hash(std::uint32_t seed, int first, int second) {
    std::uint32_t bits = seed * 0x9E3779B9u + first * 0x85EBCA6Bu + second * 0xC2B2AE35u;
    for (int round = 0; round < 2; ++round) bits = (bits ^ bits >> 15) * 0x2C1B3C6Du;
    return static_cast<float>(bits >> 8) / (1 << 24);
}

float Noise(Vec2 uv, const PatternSettings& settings) {
    float sum = 0;
    for (int octave = 0; octave < settings.octaves; ++octave) {
        const int fineness = 1 << octave;
        sum +=
            GradientNoise(uv, settings.cells * fineness, settings.seed + 101 * octave) / static_cast<float>(fineness);
    }
    return sum;
}

Pattern FindPattern(std::string_view name) {
    if (name == "noise") return Noise;
    if (name == "folds") return Folds;
    if (name == "lumps") return Lumps;
    if (name == "ramp") return Ramp;
    throw std::runtime_error("Unknown pattern: " + std::string(name));
}

}  // namespace quelmora
