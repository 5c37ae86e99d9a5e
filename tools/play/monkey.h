#pragma once

#include <cstdint>
#include <random>

#include "play/hand.h"

namespace quelmora {

/// Plays at random, with chance of its own so that the game's is left alone.
class Monkey {
public:
    Monkey(HostedGame& game, Hand& hand, std::uint64_t seed) : game(game), hand(hand), chance(seed) {}

    /// Leaves the game running, whatever the steps did to it.
    void Play(int steps);

private:
    void Step();
    void TapSomething();
    void StayAway();
    void ComeBack();

    float Between(float min, float max);
    Vec2 Anywhere();

    HostedGame& game;
    Hand& hand;
    std::mt19937_64 chance;
};

}  // namespace quelmora
