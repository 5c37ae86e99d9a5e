/*
 * Runs ClearShift over a table of obstacles and checks the vertical shift it returns for one
 * footprint 40 high, starting from several earlier shifts.
 */
#include <gtest/gtest.h>

#include "shell/dialogs/clear_spot.h"

namespace quelmora {
namespace {

TEST(ClearSpot, MovesTheLeastWayToAHeightThatCoversNothingOrElseToTheOneThatCoversLeast) {
    const Rect room{{0, 0}, {100, 400}};
    const Rect footprint{{10, 300}, {90, 340}};
    struct Case {
        const char* what;
        std::vector<Rect> keepClear;
        float from;
        float shift;
    };
    // The footprint spans 300 to 340, so -12 brings its top to 328, two short of the heading at
    // 330. In the last case -132 gives 168 to 208, which covers 2 of the lower block and 18 of the
    // upper.
    const Case cases[] = {
        {"nothing in the way", {{{0, 0}, {100, 100}}}, 0, 0},
        {"a heading across its top", {{{40, 330}, {60, 350}}}, 0, -12},
        {"a heading near its bottom", {{{40, 290}, {60, 310}}}, 0, 12},
        {"from where it has moved to", {{{40, 290}, {60, 310}}}, -100, -100},
        {"the top and the bottom taken", {{{0, 240}, {100, 400}}, {{0, 0}, {100, 200}}}, 0, -100},
        {"a gap too narrow, the nearest of the least covered", {{{0, 0}, {100, 170}}, {{0, 190}, {100, 400}}}, 0, -132},
    };
    for (const Case& test : cases) {
        EXPECT_FLOAT_EQ(ClearShift(footprint, room, test.keepClear, test.from), test.shift) << test.what;
    }
    EXPECT_FLOAT_EQ(ClearShift({{0, -10}, {10, 500}}, room, {}, 7), 7) << "taller than the room";
}

}  // namespace
}  // namespace quelmora
