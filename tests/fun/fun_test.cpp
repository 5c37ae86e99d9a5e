/*
 * Plays the fun area through scripts that the fixture's player runs, then checks shown panels,
 * sounds, coins and what the device recorded. A script's steps build on the screen that earlier
 * ones left, so their order matters. The tests at the end need no game: they call the brush, the
 * guess rules and the photo widening directly and check the texels or numbers that come back.
 */
#include <algorithm>
#include <set>

#include "core/economy/economics.h"
#include "core/util/interface.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/render/image_codec.h"
#include "engine/scene/scene.h"
#include "fun/guessing/guess_rules.h"
#include "fun/painting/paint_brush.h"
#include "fun/photo/photo_blend.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "play/screen.h"
#include "shell/sound/audio_manager.h"
#include "support/game_fixture.h"

namespace quelmora {
namespace {

using FunTest = GameFixture;

TEST_F(FunTest, OnlyARightGuessPaysAndEachVerdictHasItsTune) {
    const auto isHeard = [](std::string_view clip) {
        // A component of another type gives null from the cast and is passed over.
        return std::ranges::any_of(AudioManager::Instance().GetObject().Components(), [clip](const auto& component) {
            const auto* source = dynamic_cast<const AudioSource*>(component.get());
            return source && source->IsPlaying() && source->clip->name == clip;
        });
    };
    player.Run("wait 2\ntap MainFunBtn");
    std::set<bool> outcomes;
    // No step chooses the verdict, so turns are played until both a right and a wrong one were
    // seen, 20 at most.
    for (int turn = 0; turn < 20 && outcomes.size() < 2; ++turn) {
        const int before = Economics::Coins();
        player.Run("tap GuessButton\nwait 1\ntap GuessColor1\nstir-until shown GuessDoneButton\nwait 1");
        const bool isRight = FindShown("GuessCorrectPanel") != nullptr;
        EXPECT_TRUE(isHeard(isRight ? "LevelWin" : "LevelLose"));
        player.Run("tap GuessDoneButton\nwait 2\nexpect shown FunAreaPanel");
        EXPECT_EQ(Economics::Coins() - before, isRight ? 400 : 0);
        outcomes.insert(isRight);
    }
    EXPECT_EQ(outcomes.size(), 2);
}

TEST_F(FunTest, AWonBackGuessIsPlayedFromItsDialog) {
    player.Run("wait 1\ntap MainFunBtn\nwait 1\nexpect hidden GuessAwardedPanel");
    // The dialog is switched on by hand, as the test covers just its button; the script above has
    // made sure that it was hidden at first.
    GameUtils::FindInCanvas("GuessAwardedPanel").SetActive(true);
    player.Run(
        "wait 0.5\ntap GuessAwardedPanel/OkButton\nwait 1\nexpect shown GuessPanel\nexpect hidden GuessAwardedPanel");
}

TEST_F(FunTest, OnlyTheSavedAndSharedCopiesCarryTheWatermark) {
    player.Run("wait 2\ntap MainFunBtn\ntap ColorizeButton\nwait 1\nstir 1\ntap ColorizeDoneButton\nwait 1");
    player.Run("tap SaveButton\nwait 1\ntap WallpaperButton\nwait 1");
    const DeviceRecord& record = player.GetDevice().record;

    // The lettering's dark outline is in the lower right corner, where the canvas is still pale.
    const auto isMarked = [](const Bytes& file) {
        const Pixels picture = DecodeImage(file);
        int darkTexels = 0;
        // Row 0 is the lowest, so this scans the right half of the bottom tenth: for 1000 by 2000
        // texels, x from 500 to 999 and y from 0 to 199. Each comparison adds 0 or 1.
        for (int y = 0; y < picture.height / 10; ++y) {
            for (int x = picture.width / 2; x < picture.width; ++x) darkTexels += picture.At(x, y).g < 45;
        }
        return darkTexels > 500;
    };
    // at() throws when nothing was recorded, which fails the test instead of reading past the end.
    // A share holds a path, so its file is read back first.
    EXPECT_TRUE(isMarked(record.photos.at(0).picture));
    EXPECT_TRUE(isMarked(Device().files->Read(record.shares.at(0).file)));
    EXPECT_FALSE(isMarked(record.wallpapers.at(0)));
}

TEST_F(FunTest, TheMonsterAnswersPokesAndStretchesAndYawnsOnlyWhenLeftAlone) {
    const auto isHeard = [](const char* sound) { return SceneObject(sound).Get<AudioSource>().IsPlaying(); };
    player.Run("wait 2\ntap MainFunBtn\ntap MonsterButton\nwait 1\ndown 1 0.5 0.4\nframes 2\nup 1\nframes 2");
    EXPECT_TRUE(isHeard("monster_ouch"));
    EXPECT_FALSE(isHeard("monster_stretch"));
    EXPECT_EQ(SceneObject("MonsterMouth").Get<Animator>().StateName(), "Open");

    // The finger rests for 5.2 seconds without a yawn, then slides from 0.5 to 0.8 for a stretch.
    // After the release the same 5.2 seconds do bring the yawn, so a held finger counts as
    // company.
    player.Run("down 1 0.5 0.4\nwait 5.2");
    EXPECT_FALSE(isHeard("monster_yawn"));
    player.Run("move 1 0.8 0.4\nframes 2\nup 1");
    EXPECT_TRUE(isHeard("monster_stretch"));
    player.Run("wait 5.2");
    EXPECT_TRUE(isHeard("monster_yawn"));
}

TEST_F(FunTest, AnEnormousOrDamagedPhotoIsRefusedAndASliverIsTaken) {
    player.Run("wait 2\ntap MainFunBtn\ntap GreenscreenButton\nwait 1");
    const auto pick = [this](const Bytes& file) {
        const std::string path = Device().files->PersistentFolder() + "picked.png";
        Device().files->Write(path, file);
        player.GetDevice().answers.pickedPath = path;
        player.Run("tap SelectPhotoButton\nwait 1");
    };
    const Bytes sliver = EncodePng(Pixels(1, 4000));
    // Refused are a picture 20000 texels wide, a PNG cut off after 50 bytes and an empty file. The
    // sliver comes last, which also shows that the button still works after refusals.
    for (const Bytes& file : {EncodePng(Pixels(20000, 1)), Bytes(sliver.begin(), sliver.begin() + 50), Bytes()}) {
        pick(file);
        player.Run("expect shown InstructionsPanel\nexpect no-event GreenscreenLoad");
    }
    pick(sliver);
    player.Run("expect event GreenscreenLoad");
}

TEST_F(FunTest, TheControlsOfEveryFunScreenKeepClearOfTheNotchAndTheHomeBar) {
    constexpr float NOTCH = 70;
    constexpr float HOME_BAR = 50;
    const float height = ScreenSize().y;
    // The safe area counts down from the top, while screen rectangles count up from the bottom.
    // With a height of 2000 the area is 70 to 1950, and a control must lie between 50 and 1930,
    // give or take half a pixel.
    player.GetDevice().answers.safeArea = SafeArea{NOTCH, height - HOME_BAR};
    const auto expectClear = [&](std::string_view screen) {
        for (const Object* control : ReachableControls()) {
            const Rect rect = ScreenRect(*control);
            EXPECT_GE(rect.min.y, HOME_BAR - 0.5f) << screen << ": " << PathOf(*control);
            EXPECT_LE(rect.max.y, height - NOTCH + 0.5f) << screen << ": " << PathOf(*control);
        }
    };
    player.Run("wait 2\ntap MainFunBtn");
    expectClear("fun area");
    player.Run("tap GuessButton\nwait 1");
    expectClear("guess");
    player.Run("tap GuessColor1\nstir 2");
    expectClear("stir");
    player.Run("back\ntap ColorizeButton\nwait 1");
    expectClear("painting");
    player.Run("tap ColorizeDoneButton\nwait 1");
    expectClear("finished picture");
    player.Run("tap FunDoneCloseButton\ntap MonsterButton\nwait 1");
    expectClear("monster");
    player.Run("tap MonsterCloseButton\nwait 2\ntap MainFunBtn\ntap GreenscreenButton\nwait 1");
    expectClear("photo");
    player.Run("answer pick ../data/photo.png\ntap SelectPhotoButton\nuntil hidden InstructionsPanel");
    expectClear("photo slime");
}

TEST(PaintBrushTest, AStrokeStartsSmallAndFaintAndSwells) {
    constexpr Color32 PAPER{255, 255, 255, 255};
    const TextureTint shading(Pixels(128, 128, {128, 128, 128, 255}));
    PaintBrush brush;
    brush.Dip(BLACK, false);
    const auto dab = [&] {
        Pixels picture(64, 64, PAPER);
        brush.Dab(picture, shading, {0, 0});
        return picture;
    };

    brush.BeginStroke();
    const Pixels first = dab();
    // Black at 15 percent leaves 255 * 0.85, about 217, and the dab ends before texel 11. After
    // 200 swells it covers half, about 128, and its edge lies between texels 21 and 23.
    EXPECT_NEAR(first.At(0, 0).r, 255 * 0.85, 1);
    EXPECT_EQ(first.At(11, 0), PAPER);

    for (int frame = 0; frame < 200; ++frame) brush.Swell();
    const Pixels full = dab();
    EXPECT_NEAR(full.At(0, 0).r, 255 * 0.5, 1);
    EXPECT_NE(full.At(21, 0), PAPER);
    EXPECT_EQ(full.At(23, 0), PAPER);
}

TEST(GuessRulesTest, StirringFirstDoesNothingThenWipesAndAtLastReveals) {
    constexpr Color32 MYSTERY{40, 30, 60, 255};
    constexpr Color32 HIDDEN{240, 80, 80, 255};
    constexpr std::pair<float, Color32> STAGES[] = {{5, MYSTERY}, {13, ToColor32(WHITE)}, {15, HIDDEN}};
    for (const auto& [seconds, expected] : STAGES) {
        Pixels picture(32, 32, MYSTERY);
        Reveal::Dab(picture, Pixels(32, 32, HIDDEN), {0, 0}, seconds, Reveal::Brush::Finger);
        EXPECT_EQ(picture.At(0, 0), expected) << seconds;
        EXPECT_EQ(picture.At(26, 0), MYSTERY) << seconds;
    }
}

TEST(GuessRulesTest, TheWrongOptionIsAnyColourButTheRightOneAndItsNeighbours) {
    constexpr int COUNT = 8;
    for (int correct = 0; correct < COUNT; ++correct) {
        std::set<int> distances;
        // Adding COUNT keeps the remainder from going negative: option 0 against a correct 6 gives
        // (0 - 6 + 8) % 8 = 2. Distance 0 is the right colour and 1 and 7 are its neighbours, so
        // five draws must reach all five others.
        for (int draw = 0; draw < COUNT - 3; ++draw)
            distances.insert((WrongOption(COUNT, correct, draw) - correct + COUNT) % COUNT);
        EXPECT_EQ(distances, std::set({2, 3, 4, 5, 6})) << correct;
    }
}

TEST(PhotoBlendTest, AnUprightPhotoIsWidenedWithItsOwnEdges) {
    constexpr Color32 RED{255, 0, 0, 255};
    Pixels upright(288, 512);
    upright.At(0, 7) = RED;
    // From 288 to 512 texels, 112 are added on either side. The old column 0 lands at 112 with its
    // red copied out to 0, and 113 holds the old column 1.
    const Pixels widened = WidenPhoto(upright, {1080, 2160});
    ASSERT_EQ(widened.width, 512);
    EXPECT_EQ(widened.At(0, 7), RED);
    EXPECT_EQ(widened.At(112, 7), RED);
    EXPECT_EQ(widened.At(113, 7), Color32{});
    EXPECT_EQ(WidenPhoto(Pixels(512, 384), {1080, 2160}).width, 512);
}

}  // namespace
}  // namespace quelmora
