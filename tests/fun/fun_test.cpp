#include <set>

#include "core/economy/economics.h"
#include "engine/render/image_codec.h"
#include "fun/guessing/guess_rules.h"
#include "fun/photo/photo_blend.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "play/screen.h"
#include "support/game_fixture.h"

namespace quelmora {
namespace {

using FunTest = GameFixture;

TEST_F(FunTest, OnlyARightGuessPays) {
    player.Run("wait 2\ntap MainFunBtn");
    std::set<bool> outcomes;
    for (int turn = 0; turn < 20 && outcomes.size() < 2; ++turn) {
        const int before = Economics::Coins();
        player.Run("tap GuessButton\nwait 1\ntap GuessColor1\nstir-until shown GuessDoneButton\nwait 1");
        const bool isRight = FindShown("GuessCorrectPanel") != nullptr;
        player.Run("tap GuessDoneButton\nwait 2\nexpect shown FunAreaPanel");
        EXPECT_EQ(Economics::Coins() - before, isRight ? 400 : 0);
        outcomes.insert(isRight);
    }
    EXPECT_EQ(outcomes.size(), 2);
}

TEST_F(FunTest, OnlyTheSavedAndSharedCopiesCarryTheWatermark) {
    player.Run("wait 2\ntap MainFunBtn\ntap ColorizeButton\nwait 1\nstir 1\ntap ColorizeDoneButton\nwait 1");
    player.Run("tap SaveButton\nwait 1\ntap WallpaperButton\nwait 1");
    const DeviceRecord& record = player.GetDevice().record;

    // The lettering's dark outline is in the lower right corner, where the canvas is still pale.
    const auto isMarked = [](const Bytes& file) {
        const Pixels picture = DecodeImage(file);
        int darkTexels = 0;
        for (int y = 0; y < picture.height / 10; ++y) {
            for (int x = picture.width / 2; x < picture.width; ++x) darkTexels += picture.At(x, y).g < 45;
        }
        return darkTexels > 500;
    };
    EXPECT_TRUE(isMarked(record.photos.at(0).picture));
    EXPECT_TRUE(isMarked(Device().files->Read(record.shares.at(0).file)));
    EXPECT_FALSE(isMarked(record.wallpapers.at(0)));
}

TEST(GuessRulesTest, TheWrongOptionIsAnyColourButTheRightOneAndItsNeighbours) {
    constexpr int COUNT = 8;
    for (int correct = 0; correct < COUNT; ++correct) {
        std::set<int> distances;
        for (int draw = 0; draw < COUNT - 3; ++draw)
            distances.insert((WrongOption(COUNT, correct, draw) - correct + COUNT) % COUNT);
        EXPECT_EQ(distances, std::set({2, 3, 4, 5, 6})) << correct;
    }
}

TEST(PhotoBlendTest, AnUprightPhotoIsWidenedWithItsOwnEdges) {
    constexpr Color32 RED{255, 0, 0, 255};
    Pixels upright(288, 512);
    upright.At(0, 7) = RED;
    const Pixels widened = WidenPhoto(upright, {1080, 2160});
    ASSERT_EQ(widened.width, 512);
    EXPECT_EQ(widened.At(0, 7), RED);
    EXPECT_EQ(widened.At(112, 7), RED);
    EXPECT_EQ(widened.At(113, 7), Color32{});
    EXPECT_EQ(WidenPhoto(Pixels(512, 384), {1080, 2160}).width, 512);
}

}  // namespace
}  // namespace quelmora
