/*
 * Checks which two prizes a capsule gives and how large its coin prizes can be. Draw stands in for
 * the catalogue with one element of each kind and passes DrawPrizes fixed answers for unlocking,
 * coins and the roll, so each outcome depends only on the row in the table.
 */
#include <algorithm>
#include <map>

#include <gtest/gtest.h>

#include "collection/capsules/prize_draw.h"
#include "core/catalogue/element_kinds.h"

namespace quelmora {
namespace {

/// Draws from elements that are written as letters, taking the first that fits: Base, Decoration or Colour.
/// The result names the two prizes the same way, with "$" for coins.
std::string Draw(const CapsuleHistory& history, std::string locked, float roll) {
    CreateElementProto base;
    CreateElementDeco decoration;
    CreateElementColor color;
    const std::map<char, CreateElement*> elements{{'B', &base}, {'D', &decoration}, {'C', &color}};
    for (const auto& [letter, element] : elements) element->name = letter;

    // Gives out the first locked letter of a wanted kind and strikes it off, so the second prize
    // can't repeat the first. Null means that nothing fits, and the prize turns into coins.
    const auto unlock = [&](std::initializer_list<CreateElement::ElemType> kinds) -> CreateElement* {
        const auto fit = std::ranges::find_if(
            locked, [&](char letter) { return std::ranges::count(kinds, elements.at(letter)->Type()) > 0; });
        if (fit == locked.end()) return nullptr;
        // Looked up before the erase, which invalidates fit.
        CreateElement* element = elements.at(*fit);
        locked.erase(fit);
        return element;
    };

    std::string result;
    for (const Prize& prize : DrawPrizes(history, {unlock, [] { return 50; }, [roll] { return roll; }})) {
        EXPECT_EQ(prize.coins, prize.element ? 0 : 50);
        result += prize.element ? prize.element->name : "$";
    }
    return result;
}

TEST(PrizeDraw, FavoursTheKindsThatACapsuleIsOwed) {
    // A history starts with the number of this capsule and that of the last one with a base. In
    // {5, 2} the distance is 3, so the colour at the front of "CDB" is passed over for D; in {4,
    // 2} it is 2 and C is taken.
    const struct {
        const char* what;
        CapsuleHistory history;
        const char* locked;
        float roll;
        const char* prizes;
    } cases[] = {
        {"the first holds a base", {1}, "CDB", 0, "B$"},
        {"or else a decoration", {1}, "CD", 0, "D$"},
        {"or else anything", {1}, "C", 0, "C$"},
        {"an ordinary one holds anything", {2, 1}, "CDB", 0, "C$"},
        {"two after the last base, still anything", {4, 2}, "CDB", 0, "C$"},
        {"three after it, no colour", {5, 2}, "CDB", 0, "D$"},
        {"unless only colours are left", {5, 2}, "C", 0, "C$"},
        {"the first bought one holds no colour", {2, 1, true}, "CBD", 0, "B$"},
        {"a high roll adds a colour", {1}, "DCB", 0.51f, "BC"},
        {"an even roll doesn't", {1}, "DCB", 0.5f, "B$"},
        {"the second card is never a base or a decoration", {2, 1}, "CDB", 1, "C$"},
        {"a full album gives coins", {9, 2}, "", 1, "$$"},
    };
    for (const auto& each : cases) EXPECT_EQ(Draw(each.history, each.locked, each.roll), each.prizes) << each.what;
}

TEST(PrizeDraw, CoinPrizesFollowThePriceAndRoundUp) {
    const auto sums = [](int price) {
        std::vector<int> coins;
        for (const CoinPrize& prize : CoinPrizeTable(price)) coins.push_back(prize.p);
        return coins;
    };
    EXPECT_EQ(sums(1000), (std::vector{10, 20, 50, 100, 200, 500, 1000, 1500, 2000, 3000}));
    // Small prices show the rounding: 1% of 33 is 0.33 and becomes 1, 5% is 1.65 and becomes 2,
    // and 150% is 49.5 and becomes 50.
    EXPECT_EQ(sums(33), (std::vector{1, 1, 2, 4, 7, 17, 33, 50, 66, 99}));
}

}  // namespace
}  // namespace quelmora
