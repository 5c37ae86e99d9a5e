/*
 * Checks the spots that PieceSpots picks on the sheet's grid: how many there are, where they may
 * lie and the order in which they are taken. A seeded chance is passed in for the choice.
 */
#include <set>

#include <gtest/gtest.h>

#include "slime/decorations/piece_spots.h"
#include "support/test_chance.h"

namespace quelmora {
namespace {

constexpr Rect WHOLE_SHEET{{0, 0}, {1, 1}};

TEST(PieceSpots, AnyCountFitsInAnyAreaAndStaysOffTheBorder) {
    const Rect areas[] = {
        WHOLE_SHEET, {{0.5f, 0}, {0.5f, 1}}, {{0, 0.5f}, {1, 0.5f}}, {{2, 2}, {3, 3}}, {Vec2(NAN), Vec2(NAN)}};
    for (const Rect& area : areas) {
        for (const int count : {-1, 0, 1, 2, 7, 2000}) {
            const PieceSpots spots(area, count, SeededChance());
            EXPECT_EQ(std::ssize(spots.Free()), std::max(count, 0));
            for (const int vertex : spots.Free()) {
                ASSERT_TRUE(vertex > 0 && vertex < Grid::VERTEX_COUNT);
                ASSERT_FALSE(Grid::IsBorder(vertex % Grid::X_MAX, vertex / Grid::X_MAX));
            }
        }
    }
}

TEST(PieceSpots, LeaveNoBaldPatch) {
    const PieceSpots spots(WHOLE_SHEET, 150, SeededChance());
    std::set<std::pair<int, int>> patches;
    // Sorts the spots into blocks of 8 by 8 vertices; column 17, row 20 falls into block (2, 2).
    // With 150 spots for 25 blocks, none may stay empty.
    for (const int vertex : spots.Free()) patches.emplace(vertex % Grid::X_MAX / 8, vertex / Grid::X_MAX / 8);
    EXPECT_EQ(patches.size(), 25u);
}

TEST(PieceSpots, AreTakenFromThePointOutward) {
    const SlimeSheet sheet;
    const Vec2 finger{2, -3};
    PieceSpots spots(WHOLE_SHEET, 200, SeededChance());
    float reached = 0;
    while (!spots.Free().empty()) {
        const float distance =
            std::max(1.0f, glm::distance(Vec2(sheet.Position(spots.TakeNearest(sheet, finger))), finger));
        ASSERT_GE(distance, reached);
        reached = distance;
    }
}

}  // namespace
}  // namespace quelmora
