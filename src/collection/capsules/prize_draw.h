#pragma once

#include <array>
#include <functional>
#include <initializer_list>
#include <vector>

#include "core/catalogue/create_element.h"

namespace quelmora {

struct CoinPrize final : IWeighted {
    CoinPrize(int coins, int weight) : p(coins), w(weight) {}
    int Weight() const override { return w; }

    int p;  ///< coins
    int w;
};

/// The sums that a capsule of that price can hold.
std::vector<CoinPrize> CoinPrizeTable(int price);

/// An element or, failing that, coins.
struct Prize {
    bool IsBaseOrDecoration() const { return element && element->Type() != CreateElement::ElemType::color; }

    CreateElement* element = nullptr;
    int coins = 0;
};

/// Which capsule of a player's is being opened.
struct CapsuleHistory {
    int number = 1;
    int lastProtoDecoIndex = 0;  ///< the number of the last that held a base slime or a decoration
    bool isFirstBought = false;
};

/// Where a draw's chance comes from.
struct PrizePool {
    /// Takes out a locked element of those kinds; null when there is none.
    std::function<CreateElement*(std::initializer_list<CreateElement::ElemType>)> unlock;
    std::function<int()> coins;
    std::function<float()> roll;  ///< from 0 to 1
};

std::array<Prize, 2> DrawPrizes(const CapsuleHistory& history, const PrizePool& pool);

}  // namespace quelmora
