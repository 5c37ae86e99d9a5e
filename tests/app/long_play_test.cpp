/*
 * Plays the same round of slime changes three times and compares the last two, so that growth
 * which repeats with each round shows up.
 */
#include "support/long_play.h"
#include "support/game_fixture.h"

namespace quelmora {
namespace {

using LongPlayTest = GameFixture;

TEST_F(LongPlayTest, ChangingSlimesLeavesMemoryTexturesAndObjectsLevel) {
    constexpr int SLIMES = 5;
    constexpr double SECONDS_EACH = 1.5;
    // Objects and textures must match exactly, but the heap may grow by less than this.
    constexpr std::size_t HEAP_NOISE = 500'000;
    player.Run("set-int OnBoardComplete 1");
    PlayRound(player, SLIMES, SECONDS_EACH);  // fills the caches

    const Census before = PlayRound(player, SLIMES, SECONDS_EACH);
    const Census after = PlayRound(player, SLIMES, SECONDS_EACH);
    EXPECT_EQ(after.objects, before.objects);
    EXPECT_EQ(after.textures, before.textures);
    EXPECT_LT(after.heapBytes, before.heapBytes + HEAP_NOISE);
}

}  // namespace
}  // namespace quelmora
