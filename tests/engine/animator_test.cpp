/*
 * Drives an animator through states, triggers, flags and timed events, and checks what it does to
 * the objects it moves. States are described in a chain of calls, and the first one described is
 * where play begins. Time reaches the animator either through the clock and a scene update or
 * directly through Advance. A recurring rule is that an animation's changes are undone when its
 * state or its object goes away.
 */
#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/scene/game_clock.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_rect.h"

namespace quelmora {
namespace {

class AnimatorTest : public testing::Test {
protected:
    // The clock must tick first, since the scene update takes its time step from it.
    void Run(float seconds) {
        clock.Tick(seconds);
        scene.Update();
    }

    // Members are built in this order: the scene must exist before the objects in it, and the jar
    // before its lid and animator.
    GameClock clock;
    Scene scene;
    Object& jar = scene.Root().AddChild("Jar");
    Object& lid = jar.AddChild("Lid");
    Animator& animator = jar.Add<Animator>();
};

TEST_F(AnimatorTest, MovesOnTopOfLayoutAndRestoresWhatItChanged) {
    UiRect& rect = lid.Add<UiRect>();
    lid.Add<CanvasGroup>().alpha = 0.8f;
    animator.State("Idle");
    animator.Triggered("Lift").On("Lid").Move({{0, {0, 0}}, {0.4, {0, 40}, Ease::Linear}}).Fade({{0, 0}}).Then("Idle");

    animator.SetTrigger("Lift");
    // A trigger that no state answers to is ignored and leaves Lift running.
    animator.SetTrigger("Unknown");
    Run(0.1f);
    // Layout may move the object in mid-animation. The offset is added on top: halfway through
    // Lift it is 20, so 100 becomes 120.
    rect.SetAnchoredPosition({0, 100});
    Run(0.1f);
    EXPECT_FLOAT_EQ(lid.WorldPosition().y, 120);
    EXPECT_EQ(lid.Get<CanvasGroup>().alpha, 0);

    // This passes the last key at 0.4, so Lift ends and both the offset and the faded alpha are
    // given back.
    animator.Advance(0.3f);
    EXPECT_EQ(animator.StateName(), "Idle");
    EXPECT_EQ(lid.WorldPosition().y, 100);
    EXPECT_EQ(lid.Get<CanvasGroup>().alpha, 0.8f);
}

TEST_F(AnimatorTest, BeginsAfreshWhenShownUnlessATriggerWaits) {
    animator.State("Idle");
    animator.Triggered("Pop").Scale({{0, 2}});
    jar.SetActive(false);
    // A trigger set while the jar is hidden is kept and takes effect once it is shown.
    animator.SetTrigger("Pop");
    jar.SetActive(true);
    Run(0.1f);
    EXPECT_EQ(jar.pose.scale, Vec2(2));

    // Now no trigger waits, so showing the jar starts again at Idle and the doubled scale is gone.
    jar.SetActive(false);
    jar.SetActive(true);
    Run(0.1f);
    EXPECT_EQ(jar.pose, Pose{});
}

TEST_F(AnimatorTest, AFlagHoldsALoopWhoseEventsFireEachRound) {
    int beats = 0;
    animator.State("Idle").When("isOn", true, "Pulse");
    animator.State("Pulse").At(0.15f, [&] { ++beats; }).Lasting(0.4f).Loop().When("isOn", false, "Idle");

    animator.SetBool("isOn", true);
    // Twelve frames make 1.2 seconds, three rounds of 0.4, with beats at 0.15, 0.55 and 0.95. The
    // next would come at 1.35, after the flag is cleared.
    for (int frame = 0; frame < 12; ++frame) Run(0.1f);
    animator.SetBool("isOn", false);
    for (int frame = 0; frame < 12; ++frame) Run(0.1f);
    EXPECT_EQ(beats, 3);
}

TEST_F(AnimatorTest, AnEventMayHideItsOwnObject) {
    // Both events are due at the same moment. The first hides the object, which must end the run
    // before the second fires, and the turn is undone too.
    animator.State("Leave").Turn({{0, 0}, {1, 90}}).At(1, [&] { jar.SetActive(false); }).At(1, [] { FAIL(); });
    animator.Advance(2);
    EXPECT_FALSE(jar.IsShown());
    EXPECT_EQ(jar.pose, Pose{});
}

}  // namespace
}  // namespace quelmora
