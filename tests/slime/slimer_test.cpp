/*
 * Plays with a whole Slimer through fingers, time and the scripted device, and watches the sheet,
 * the sounds and the signals. OnScreen turns a place on the sheet into pixels, so a touch at (1,
 * 2) can be matched with a vertex. SlimerTest counts the lifted signal in lifts, which tells a
 * finger that counted from one that was ignored. The hint hand and the unplayable state come in
 * through callbacks, a shake through the device's answers.
 */
#include <gtest/gtest.h>

#include "support/slime_fixture.h"

namespace quelmora {
namespace {

class SlimerTest : public SlimeFixture {
protected:
    SlimerTest() {
        slimer.Init();
        fingers.lifted.Connect([this] { ++lifts; });
    }

    // Fingers push towards positive z; the margin of 0.1 leaves room for small ripples.
    bool IsDentedAt(int x, int y) {
        return slimer.Sheet().Position(Grid::Vi(x, y)).z > Grid::RestPosition(x, y).z + 0.1f;
    }

    static AudioClipPtr OneSecond() {
        return std::make_shared<AudioClip>(
            AudioClip{.sound = {.sampleRate = 100, .samples = std::vector<std::int16_t>(100)}});
    }

    SlimeFingers& fingers = slimer.Fingers();
    SlimeSounds& sounds = slimer.Sounds();
    int lifts = 0;
};

TEST_F(SlimerTest, AFingerDentsStirsAndLifts) {
    FingerDown(OnScreen({1, 2}));
    RunFrames(3);
    // At 0.25 a cell, (1, 2) is 4 and 8 cells from the middle vertex (20, 20).
    EXPECT_TRUE(IsDentedAt(24, 28));
    EXPECT_TRUE(fingers.IsFingerTouching());
    EXPECT_FALSE(fingers.IsFingerActive() || fingers.UserPulled());
    // The sheet is 10 wide, so 1 maps to (1 + 5) / 10 = 0.6 and 2 to 0.7.
    EXPECT_LT(glm::distance(fingers.ScreenToTexture(OnScreen({1, 2})), Vec2(0.6f, 0.7f)), 0.001);

    FingerMove(OnScreen({1, 1.9f}));
    EXPECT_TRUE(fingers.IsFingerActive());
    FingerUp(OnScreen({1, 1.9f}));
    RunFrames();
    EXPECT_EQ(lifts, 1);
    EXPECT_FALSE(fingers.IsFingerTouching());
    EXPECT_TRUE(fingers.UserPulled());
}

TEST_F(SlimerTest, EachFingersMovementIsAveragedFromItsTouchDown) {
    const auto averageDelta = [this] { return fingers.GetFingerData(0)->averageLocalDelta; };
    FingerDown(OnScreen({0, 0}));
    FingerMove(OnScreen({0.4f, 0}));
    FingerMove(OnScreen({0.4f, 0.2f}));
    // Each move halves the average and adds half of its own delta: (0.4, 0) gives (0.2, 0), and
    // (0, 0.2) then gives (0.1, 0.1).
    EXPECT_LT(glm::distance(averageDelta(), Vec3(0.1f, 0.1f, 0)), 1e-4);

    FingerUp(OnScreen({0.4f, 0.2f}));
    FingerDown(OnScreen({0, 0}));
    EXPECT_EQ(averageDelta(), Vec3(0)) << "a new touch starts afresh";
    fingers.ForgetFingers();
    EXPECT_EQ(fingers.GetFingerData(0), nullptr);
}

TEST_F(SlimerTest, AFingerFromAButtonOrADisabledOneIsIgnored) {
    AddPanel(AddCanvas(), "Button", {100, 100}, {0, 400});
    // The drag ends on the slime, but where it began decides.
    Drag(ScreenPoint(SceneObject("Button")), OnScreen({0, 0}));
    EXPECT_FALSE(fingers.UserPulled());

    FingerDown(OnScreen({0, 0}));
    fingers.DisableFingers();
    FingerUp(OnScreen({1, 0}));
    EXPECT_EQ(lifts, 0);
}

TEST_F(SlimerTest, InABowlOnlyFingersThatStartInsideCount) {
    Object& bowls = Root().AddChild("Bowl");
    bowls.AddChild("CircleBowl").Add<CircleCollider>(4.0f);
    bowls.AddChild("QuestBowl").Add<CircleCollider>(3.0f);
    slimer.SetViewMode(SlimeViewMode::CircleBowl);
    slimer.SetViewMode(SlimeViewMode::QuestBowl);
    EXPECT_FALSE(SceneObject("CircleBowl").IsActive());
    EXPECT_FLOAT_EQ(MainCamera().orthographicSize, 8.8f);

    // 3.5 lies outside the quest bowl's radius of 3, though inside the other bowl's 4.
    Drag(OnScreen({0, 3.5f}), OnScreen({0, 0}));
    EXPECT_EQ(lifts, 0);
    Drag(OnScreen({0, 0}), OnScreen({0, 3.5f}));
    EXPECT_EQ(lifts, 1);

    slimer.SetViewMode(SlimeViewMode::FullScreen);
    EXPECT_FLOAT_EQ(MainCamera().orthographicSize, 4.4f);
    Tap(OnScreen({0, 3.5f}));
    EXPECT_EQ(lifts, 2);
}

TEST_F(SlimerTest, TheHintHandDentsAndLetsGoButIsNoPlayer) {
    sounds.audioSlimeStop->clip = OneSecond();
    std::optional<Vec2> hand = OnScreen({0, 0});
    // Captured by reference, so the changes to hand below show up in the next frame, and resetting
    // it lets go of the slime.
    fingers.demoFingerPoint = [&hand] { return hand; };
    for (int frame = 0; frame < 4; ++frame) {
        hand->x += 10;
        RunFrames();
    }
    EXPECT_TRUE(IsDentedAt(20, 20));
    EXPECT_FALSE(fingers.IsFingerTouching() || fingers.UserPulled() || sounds.audioSlimeStop->IsPlaying());

    hand.reset();
    RunFrames();
    EXPECT_TRUE(sounds.audioSlimeStop->IsPlaying());
    RunSeconds(1.5);
    EXPECT_FALSE(sounds.audioSlimeStop->IsPlaying());
    EXPECT_EQ(lifts, 0);
}

TEST_F(SlimerTest, WhileNotPlayableItStandsStillAndIsSilent) {
    sounds.audioSlimeMove->clip = OneSecond();
    // The sheet must be in motion first, or standing still would prove nothing.
    Stir(5);
    int skipped = 0;
    slimer.stepSkipped.Connect([&skipped] { ++skipped; });
    slimer.stepped.Connect([](float) { ADD_FAILURE(); });
    slimer.isPlayable = [] { return false; };
    const Vec3 before = slimer.Sheet().Position(Grid::Vi(20, 20));

    RunFrames(3);
    EXPECT_EQ(skipped, 3);
    EXPECT_EQ(slimer.Sheet().Position(Grid::Vi(20, 20)), before);
    EXPECT_FALSE(fingers.IsFingerTouching() || sounds.audioSlimeMove->IsPlaying());
}

TEST_F(SlimerTest, SoundsFollowTheFingerAndReturnToTheirLevels) {
    sounds.audioSlimeMove->clip = sounds.audioSlimeStart->clip = OneSecond();
    sounds.audioSlimeStart->volume = 0.5f;
    sounds.isStartAudioPlaying = true;
    // Init runs again once the clips and the volume of 0.5 are in place; the start sound must be
    // back at that level in the end.
    slimer.Init();

    FingerDown(OnScreen({2, 0}));
    EXPECT_EQ(sounds.audioSlimeMove->volume, 1);
    EXPECT_TRUE(sounds.audioSlimeStart->IsPlaying());
    EXPECT_NE(sounds.audioSlimeStart->volume, 0.5f);
    RunFrames();
    EXPECT_FLOAT_EQ(sounds.audioSlimeMove->volume, 0.8f);

    RunSeconds(1.5);
    // After 1.5 seconds of a one-second clip the moving sound still plays: it repeats, and a still
    // finger merely fades it.
    EXPECT_TRUE(sounds.audioSlimeMove->IsPlaying());
    EXPECT_LT(sounds.audioSlimeMove->volume, 0.001f);
    EXPECT_NEAR(sounds.MoveSoundPosition().x, 2, 0.01);
    EXPECT_EQ(sounds.audioSlimeStart->volume, 0.5f);
    EXPECT_EQ(sounds.audioSlimeStart->pitch, 1);
}

TEST_F(SlimerTest, AShakeStiffensItForAMoment) {
    slimer.Parameters().physicsSpeed = 0.3f;
    RunSeconds(2);
    device.answers.acceleration = {1.9f, 0, 0};
    RunFrames();
    EXPECT_NEAR(slimer.Sheet().currentPhysicsSpeed, 0.3f, 0.001);

    // The direction doesn't matter, but the strength does: 1.9 left the speed at 0.3, and 2.5 the
    // other way raises it to 0.86.
    device.answers.acceleration = {-2.5f, 0, 0};
    RunFrames();
    EXPECT_NEAR(slimer.Sheet().currentPhysicsSpeed, 0.86f, 0.001);
    EXPECT_GT(sounds.audioSlimeMove->volume, 0);
}

}  // namespace
}  // namespace quelmora
