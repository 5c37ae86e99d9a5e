/*
 * Draws numbers and bytes from one Mersenne Twister, so equal seeds and equal calls give equal
 * results; each byte uses up a whole draw.
 */
#pragma once

#include <random>

#include "platform/random_source.h"

namespace quelmora {

class SeededRandom : public RandomSource {
public:
    explicit SeededRandom(std::uint64_t seed) : generator(seed) {}

    std::uint64_t Next() override { return generator(); }

    void Fill(std::span<std::uint8_t> bytes) override {
        for (std::uint8_t& byte : bytes) byte = static_cast<std::uint8_t>(generator());
    }

private:
    std::mt19937_64 generator;
};

}  // namespace quelmora
