/*
 * Runs the engine frame by frame and checks what a game sees of time, pauses, quitting, links and
 * touches. Events are queued on the device or passed to Send, frames run, and the outcome is read
 * from a Witness component's notes and update count or from the live finger list. Real time comes
 * from the device's clock, which a test can push ahead to imitate a stall.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/ui/controls/button.h"
#include "platform/clock.h"
#include "support/engine_fixture.h"

namespace quelmora {
namespace {

using testing::ElementsAre;

class Witness : public Component {
public:
    Routine NoteEndOfFrame() {
        co_await EndOfFrame{};
        notes.emplace_back("end of frame");
    }

    std::vector<std::string> notes;
    int updates = 0;

private:
    void OnUpdate() override { ++updates; }
    void OnPause(bool isPaused) override { notes.emplace_back(isPaused ? "pause" : "resume"); }
    void OnQuit() override { notes.emplace_back("quit"); }
};

class MainLoopTest : public EngineFixture {
protected:
    // The fixture base is built before these members, so the root object and the input already
    // exist when they are bound.
    Witness& witness = Root().AddChild("Witness").Add<Witness>();
    const std::vector<Finger>& fingers = Input::Instance().fingers;
};

TEST_F(MainLoopTest, FramesLastAsLongAsTheTargetRateSays) {
    for (const int rate : {60, 30}) {
        SetTargetFrameRate(rate);
        const double start = Device().clock->RealTime();
        RunFrames(rate);
        EXPECT_NEAR(Device().clock->RealTime() - start, 1, 1e-9);
        EXPECT_FLOAT_EQ(DeltaTime(), 1.0f / static_cast<float>(rate));
    }
}

TEST_F(MainLoopTest, TimeLostInAStallIsNotCaughtUp) {
    Device().clock->SleepUntil(5);
    RunFrames(2);
    EXPECT_FLOAT_EQ(DeltaTime(), 1.0f / 60);
}

TEST_F(MainLoopTest, TheGameStandsStillWhilePausedAndCanStillQuit) {
    RunFrames(1);
    Send(PauseEvent{true});
    // A repeated pause must not be announced again: the notes below hold one "pause" for these two
    // events.
    Send(PauseEvent{true});
    Device().clock->SleepUntil(100);
    Send(PauseEvent{false});
    // One update comes from the frame before the pause and one more from all three sends, so the
    // sleep to 100 seconds adds nothing to game time.
    EXPECT_EQ(witness.updates, 2);
    EXPECT_FLOAT_EQ(GameTime(), 2.0f / 60);

    Send(PauseEvent{true});
    // Quit is queued while the game is still paused, so "quit" must follow "pause" with no
    // "resume" between them.
    device.Push(QuitEvent{});
    engine.Run();
    EXPECT_THAT(witness.notes, ElementsAre("pause", "resume", "pause", "quit"));
}

TEST_F(MainLoopTest, APauseLiftsFingersWithoutClicking) {
    auto& button = AddPanel(AddCanvas(), "Button", {200, 200}).Add<Button>();
    button.clicked.Connect([] { ADD_FAILURE(); });
    FingerDown(ScreenPoint(button.GetObject()));
    Send(PauseEvent{true});
    EXPECT_FALSE(button.IsPressed());

    FingerDown({1, 1}, 1);
    Send(PauseEvent{false});
    ASSERT_EQ(fingers.size(), 1u);
    EXPECT_TRUE(fingers[0].IsUp());
}

TEST_F(MainLoopTest, AnUndrawnFrameStillEnds) {
    witness.StartRoutine(witness.NoteEndOfFrame());
    RunFrames(1);
    EXPECT_THAT(witness.notes, ElementsAre("end of frame"));
}

TEST_F(MainLoopTest, ALinkWaitsForAListener) {
    Send(LinkEvent{"gift"});
    engine.linkOpened.Connect([this](const std::string& url) { witness.notes.push_back(url); });
    // Two frames, to show that the held link is delivered once and not again on the next frame.
    RunFrames(2);
    EXPECT_THAT(witness.notes, ElementsAre("gift"));
}

TEST_F(MainLoopTest, TwoTapsWithinAFrameAreBothSeen) {
    for (const auto phase :
         {TouchEvent::Phase::Down, TouchEvent::Phase::Up, TouchEvent::Phase::Down, TouchEvent::Phase::Up}) {
        device.Push(TouchEvent{phase, 0, {10, 10}});
    }
    // Four events queued together are spread over four frames, one change of phase in each, and
    // the fifth frame finds no finger left.
    for (const bool isDown : {true, false, true, false}) {
        RunFrames(1);
        ASSERT_EQ(fingers.size(), 1u);
        EXPECT_EQ(fingers[0].IsDown(), isDown);
        EXPECT_EQ(fingers[0].isTap, !isDown);
    }
    RunFrames(1);
    EXPECT_TRUE(fingers.empty());
}

TEST_F(MainLoopTest, FingersKeepTheirOwnHistoriesAndLiftedOnesAreRetired) {
    AddPanel(AddCanvas(), "Panel", {100, 100});
    FingerDown({270, 540}, 0);
    FingerDown({0, 0}, 1);
    // Planted straight into the input's list without any touch event, so the next frame has to
    // drop it and leave two fingers.
    Input::Instance().fingers.push_back({.index = 99, .wasSet = true});
    FingerMove({270, 500}, 1);

    ASSERT_EQ(fingers.size(), 2u);
    EXPECT_TRUE(fingers[0].startedOverGui);
    EXPECT_EQ(fingers[0].ScreenDelta(), Vec2(0));
    EXPECT_TRUE(fingers[1].isOverGui && !fingers[1].startedOverGui);
    EXPECT_EQ(fingers[1].ScreenDelta(), Vec2(270, 500));
}

}  // namespace
}  // namespace quelmora
