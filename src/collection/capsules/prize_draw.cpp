/*
 * Draws the two prizes of a capsule. The first card tries a favoured element, then a locked
 * element of any of the three kinds, then coins; the second is a colour or coins. The history
 * decides whether the first is favoured, while chance and the catalogue come in through the pool,
 * so no state is kept here.
 */
#include "collection/capsules/prize_draw.h"

#include <cmath>
#include <cstdint>

namespace quelmora {

namespace {

using enum CreateElement::ElemType;

struct Odds {
    float shareOfPrice;
    int weight;
};

// The weights add up to 130, so a hundredth of the price is drawn 25 times in 130 and three times
// the price once.
constexpr Odds COIN_ODDS[] = {{0.01f, 25}, {0.02f, 24}, {0.05f, 23}, {0.1f, 22}, {0.2f, 21},
                              {0.5f, 5},   {1, 4},      {1.5f, 3},   {2, 2},     {3, 1}};

/// At least one capsule in so many holds something better than a colour.
constexpr int LONGEST_DROUGHT = 3;
constexpr float SECOND_CARD_COIN_CHANCE = 0.5f;

CreateElement* DrawFavoured(const CapsuleHistory& history, const PrizePool& pool) {
    if (history.number == 1) {
        CreateElement* base = pool.unlock({proto});
        return base ? base : pool.unlock({child});
    }
    // If capsule 4 held the last one, 5 and 6 are 1 and 2 away and capsule 7, at 3, is overdue.
    // The wider type keeps the subtraction from overflowing.
    const bool isOverdue = std::int64_t{history.number} - history.lastProtoDecoIndex >= LONGEST_DROUGHT;
    return isOverdue || history.isFirstBought ? pool.unlock({proto, child}) : nullptr;
}

Prize OrCoins(CreateElement* element, const PrizePool& pool) { return {element, element ? 0 : pool.coins()}; }

}  // namespace

// Sums are rounded up, so a small price still pays something: at a price of 50 the lowest share,
// half a coin, becomes 1.
std::vector<CoinPrize> CoinPrizeTable(int price) {
    std::vector<CoinPrize> table;
    for (const Odds& odds : COIN_ODDS)
        table.emplace_back(static_cast<int>(std::ceil(static_cast<float>(price) * odds.shareOfPrice)), odds.weight);
    return table;
}

std::array<Prize, 2> DrawPrizes(const CapsuleHistory& history, const PrizePool& pool) {
    CreateElement* favoured = DrawFavoured(history, pool);
    const Prize first = OrCoins(favoured ? favoured : pool.unlock({proto, child, color}), pool);
    const Prize second = OrCoins(pool.roll() > SECOND_CARD_COIN_CHANCE ? pool.unlock({color}) : nullptr, pool);
    return {first, second};
}

}  // namespace quelmora
