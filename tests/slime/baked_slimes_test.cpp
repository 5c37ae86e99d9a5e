/*
 * Takes each slime packaged with the game through the same three checks: it loads with nothing
 * missing, gives way under a finger and comes to rest after a stir. The slimes share one fixture
 * and follow one another, so each check lifts its finger before the next begins.
 */
#include <gtest/gtest.h>

#include "core/record/missing_slime_element_exception.h"
#include "core/storage/slime_storage.h"
#include "platform/files.h"
#include "support/slime_fixture.h"

namespace quelmora {
namespace {

constexpr float STOPS_EARNING_COINS = 2.5f;

class BakedSlimes : public SlimeFixture {
protected:
    void ExpectNothingMissing(const std::string& name) {
        // While this lives, a missing element throws, so the check below can catch it.
        const MissingSlimeElementException::Enabled missingElementsThrow;
        ASSERT_NO_THROW(Show(name));
        EXPECT_TRUE(slimer.Look().MainTexture());
        EXPECT_TRUE(slimer.Sounds().audioSlimeMove->clip);
        EXPECT_EQ(slimer.Decorations().SlimeChildren().ChildCount(), SlimeStorage::GetSlimeData(name).ChildCount());
    }

    void ExpectDent() {
        FingerDown(OnScreen({0, 0}));
        RunFrames(10);
        float deepest = 0;
        // Takes the deepest of five neighbouring vertices, so the dent need not be centred on one
        // of them.
        for (int x = 18; x <= 22; ++x)
            deepest =
                std::max(deepest, std::abs(slimer.Sheet().Position(Grid::Vi(x, 20)).z - Grid::RestPosition(x, 20).z));
        EXPECT_GT(deepest, 0.2f);
        FingerUp(OnScreen({0, 0}));
    }

    /// On the bare sheet, which is quicker. Bubbles are left out, because each one stirs it again.
    void ExpectRestAfterAStir() {
        FingerUp(Stir(30));
        SlimeSheet& sheet = slimer.Sheet();
        for (int frame = 0; frame < 20 * 30; ++frame) {
            sheet.BeginFrame();
            const float summedSpeed = sheet.Step();
            // This also catches NaN, for which a comparison is false.
            ASSERT_GT(summedSpeed, 0) << "it blew up";
            if (summedSpeed < STOPS_EARNING_COINS) return;
        }
        ADD_FAILURE() << "still moving after 20 seconds";
    }
};

TEST_F(BakedSlimes, LoadWholeDentAndComeToRest) {
    const Files& files = *Device().files;
    const auto baked = files.List(files.PackagedFolder() + std::string(SlimeStorage::SLIME_PATH));
    // An empty folder would skip the loop and pass without having tested a slime.
    ASSERT_FALSE(baked.empty());
    for (const std::string& file : baked) {
        SCOPED_TRACE(file);
        ExpectNothingMissing(std::filesystem::path(file).stem());
        ExpectDent();
        ExpectRestAfterAStir();
    }
}

}  // namespace
}  // namespace quelmora
