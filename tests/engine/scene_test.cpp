/*
 * Checks the life of components and routines in a bare scene, without the rest of the engine.
 * Probes write each hook call to a list owned by the fixture, so a test can compare the exact
 * order of calls. A frame here is a clock tick of a thirtieth of a second, then the scene's
 * update, then EndFrame, where pending destruction is carried out. Routine tests record frame
 * numbers instead, which shows when a step ran and not just that it ran.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/scene/game_clock.h"
#include "engine/scene/scene.h"

namespace quelmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Calls = std::vector<std::string>;

class Probe : public Component {
public:
    Probe(std::string name, Calls& calls) : name(std::move(name)), calls(calls) {}

    // Both callbacks run inside the hook, after its note, so the call is on record even if the
    // callback throws.
    std::function<void()> whenCreated = [] {};
    std::function<void()> whenUpdated = [] {};

private:
    void Note(const char* hook) { calls.push_back(name + " " + hook); }
    void OnCreate() override {
        Note("create");
        whenCreated();
    }
    void OnUpdate() override {
        Note("update");
        whenUpdated();
    }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnLateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnPause(bool) override { Note("pause"); }

    std::string name;
    Calls& calls;
};

class SceneTest : public testing::Test {
protected:
    void RunFrames(int count) {
        for (int i = 0; i < count; ++i) {
            // The clock goes first, so whatever runs during the update already sees the new frame
            // number and time.
            clock.Tick(1.0 / 30);
            scene.Update();
            scene.EndFrame();
        }
    }

    Probe& AddProbe(const std::string& name) { return scene.Root().AddChild(name).Add<Probe>(name, calls); }
    Calls TakeCalls() { return std::exchange(calls, {}); }

    // Declared before the scene and so destroyed after it, because the probes in the scene keep a
    // reference to this list.
    Calls calls;
    GameClock clock;
    Scene scene;
};

TEST_F(SceneTest, EverythingIsCreatedBeforeAnythingStartsAndInTheOrderAdded) {
    scene.Build([&] {
        AddProbe("a");
        AddProbe("b");
        // Build holds back the create hooks until the whole tree has been put together.
        EXPECT_THAT(calls, IsEmpty());
    });
    RunFrames(1);
    scene.NotifyPause(true);
    EXPECT_THAT(calls, ElementsAre("a create", "b create", "a enable", "b enable", "a start", "b start", "a update",
                                   "b update", "a late", "b late", "a pause", "b pause"));
}

TEST_F(SceneTest, AnObjectBuiltHiddenWaitsButOneHiddenByAManagerIsStillCreated) {
    scene.Build([&] {
        // The manager hides the panel during its own create hook. The panel was active when built,
        // so it is still created, but it is not enabled.
        AddProbe("manager").whenCreated = [] { SceneObject("panel").SetActive(false); };
        AddProbe("panel");
        AddProbe("asleep").GetObject().SetActive(false);
    });
    EXPECT_THAT(TakeCalls(), ElementsAre("manager create", "panel create", "manager enable"));

    // The first activation runs create and enable on the spot. No frame has passed, so there is no
    // start before the disable.
    SceneObject("asleep").SetActive(true);
    SceneObject("asleep").SetActive(false);
    EXPECT_THAT(TakeCalls(), ElementsAre("asleep create", "asleep enable", "asleep disable"));
}

TEST_F(SceneTest, AFailingComponentDoesNotStopTheFrame) {
    AddProbe("a").whenUpdated = [] { throw std::runtime_error("expected by this test"); };
    AddProbe("b");
    RunFrames(1);
    // The throwing probe still gets its late update in the same frame. A superset is enough, as
    // the list also holds creates, enables and starts.
    EXPECT_THAT(calls, testing::IsSupersetOf({"b update", "a late"}));
}

TEST_F(SceneTest, DestructionWaitsForTheEndOfTheFrameAndEmptiesHandles) {
    Object& parent = scene.Root().AddChild("parent");
    const Handle<Probe> probe = parent.AddChild("child").Add<Probe>("child", calls);
    // Child and parent are both asked to go, yet the child must be disabled and destroyed just
    // once.
    probe->GetObject().Destroy();
    parent.Destroy();
    EXPECT_TRUE(probe);

    TakeCalls();
    scene.EndFrame();
    EXPECT_THAT(calls, ElementsAre("child disable", "child destroy"));
    EXPECT_FALSE(probe);
    // Using an empty handle throws instead of reaching the destroyed component.
    EXPECT_THROW(probe->SetEnabled(true), std::logic_error);
    EXPECT_EQ(scene.Root().ChildCount(), 0);
}

TEST_F(SceneTest, LoadingReplacesAllButWhatIsKept) {
    scene.Register("next", [](Object& root) { root.AddChild("new"); });
    scene.KeepAcrossLoads(scene.Root().AddChild("kept"));
    const Handle<Object> old = scene.Root().AddChild("old");
    scene.Load("next");
    RunFrames(1);
    EXPECT_FALSE(old);
    EXPECT_EQ(scene.Root().ChildAt(0).name, "kept");
    EXPECT_EQ(scene.Root().ChildAt(1).name, "new");
}

TEST_F(SceneTest, WorldAndLocalPointsAgreeThroughTurnedAndScaledParents) {
    Object& parent = scene.Root().AddChild("parent");
    parent.localPosition = {1, 2, 3};
    parent.localRotation = EulerRotation({0, 0, 90});
    parent.localScale = Vec3(2);
    Object& child = parent.AddChild("child");
    child.SetWorldPosition({1, 4, 3});
    // The target is (0, 2, 0) from the parent. Turning back by 90 degrees gives (2, 0, 0), and
    // halving for the scale gives (1, 0, 0).
    EXPECT_LT(glm::distance(child.localPosition, Vec3(1, 0, 0)), 1e-5);
    EXPECT_LT(glm::distance(TransformPoint(child.WorldMatrix(), {0, 1, 0}), Vec3(-1, 4, 3)), 1e-5);
}

// Holds the vector by reference across its waits, so the vector must outlive the routine.
Routine NoteFrames(std::vector<int>& frames, bool fails) {
    const auto note = [&frames] { frames.push_back(GameClock::Instance().Frame()); };
    note();
    co_await NextFrame{};
    note();
    if (fails) throw std::runtime_error("inner failure");
    co_await Seconds{1};
    note();
}

Routine NoteTwice(std::vector<int>& frames) {
    try {
        co_await NoteFrames(frames, true);
    } catch (const std::runtime_error&) {
        frames.push_back(-1);
    }
    // A handler can't contain co_await, so the second run starts after the catch block.
    co_await NoteFrames(frames, false);
}

TEST_F(SceneTest, NestedRoutinesTakeNoExtraFramesAndPassFailuresUp) {
    std::vector<int> frames;
    AddProbe("owner").StartRoutine(NoteTwice(frames));
    RunFrames(40);
    // The first run notes 0 and 1 and fails, -1 marks the catch, and the second run starts in that
    // same frame 1. It goes on at 2, and one second is 30 frames, hence 32.
    EXPECT_THAT(frames, ElementsAre(0, 1, -1, 1, 2, 32));
}

TEST_F(SceneTest, ARoutineEndsWithItsOwnerAndCanBeSteppedByHand) {
    std::vector<int> frames;
    Probe& owner = AddProbe("owner");
    owner.StartRoutine(NoteFrames(frames, false));
    owner.GetObject().Destroy();
    RunFrames(40);
    // Destruction waits for the end of frame 1, so the routine still gets that step. The wait of
    // one second that follows never finishes, though 40 frames run.
    EXPECT_THAT(frames, ElementsAre(0, 1));

    Routine byHand = NoteFrames(frames, true);
    // Step tells whether the routine is still waiting. The second step throws the routine's own
    // failure to the caller, and after that it counts as finished.
    EXPECT_TRUE(byHand.Step());
    EXPECT_THROW(byHand.Step(), std::runtime_error);
    EXPECT_FALSE(byHand.Step());
}

}  // namespace
}  // namespace quelmora
