/*
 * Draws from one seeded engine, so with the same standard library the same seed and order of calls
 * repeat the same results.
 */
#pragma once

#include <cstdint>
#include <iterator>
#include <random>
#include <vector>

namespace quelmora {

/// The monkey's own chance, so that the game's is left alone.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : engine(seed) {}

    float Between(float min, float max) { return std::uniform_real_distribution(min, max)(engine); }
    // `count` must not be zero, since it is a divisor.
    std::size_t Below(std::size_t count) { return engine() % count; }
    bool OneIn(std::size_t count) { return Below(count) == 0; }

    std::size_t ByWeight(const std::vector<double>& weights) {
        return std::discrete_distribution<std::size_t>(weights.begin(), weights.end())(engine);
    }

    // The result refers into `range`, which must not be empty.
    template <class Range>
    const auto& OneOf(const Range& range) {
        return *std::next(std::begin(range), static_cast<std::ptrdiff_t>(Below(std::size(range))));
    }

private:
    std::mt19937_64 engine;
};

}  // namespace quelmora
