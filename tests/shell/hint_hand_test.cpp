#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "scene/kit/kit.h"
#include "shell/hints/finger_panel.h"
#include "shell/screens/slime_switcher.h"
#include "slime/slimer.h"
#include "support/game_fixture.h"

namespace quelmora {
namespace {

using State = FingerPanel::State;

/// A new player, who has just picked a slime.
class HintHandTest : public GameFixture {
protected:
    void SetUp() override {
        player.Run("wait 2");
        SlimeSwitcher::Instance().OnChangeSlime(std::string(DEFAULT_SLIME_NAME), "test");
        player.Run("wait 0.5");
    }

    static FingerPanel& Hand() { return FingerPanel::Instance(); }
};

TEST_F(HintHandTest, SwipesTheSlimeOnlyWhileItPressesAndGivesWayToARealFinger) {
    EXPECT_EQ(Hand().GetState(), State::DELAY);
    player.Run("until shown FingerTarget");
    EXPECT_EQ(Hand().GetState(), State::DRAG_PLAY);
    EXPECT_FALSE(Hand().IsPlaying());

    float speed = 0;
    const Subscription watch = Slimer::Instance().stepped.Subscribe([&speed](float now) { speed = now; });
    player.Run("frames 2");
    const float speedAtRest = speed;
    player.Run("wait 1");
    EXPECT_TRUE(Hand().IsPlaying());
    EXPECT_GT(speed, speedAtRest + 1);

    player.Run("until hidden FingerPointer");
    EXPECT_EQ(Hand().GetState(), State::DRAG_PLAY);
    player.Run("down 0 0.5 0.5");
    player.Run("frames 3");
    EXPECT_EQ(Hand().GetState(), State::OFF);
}

TEST_F(HintHandTest, PointsAtAControlsMarkerAndFollowsItWithoutStartingOver) {
    Object& control = Node(SceneObject("Topmost"), "Control", Center(100, 200, 80, 80));
    const Object& marker = Node(control, "FingerPos", Top(0, 0, 0, 0));
    Hand().Point(control, 0.2f, false);
    player.Run("expect hidden FingerTarget");
    player.Run("wait 0.3");
    EXPECT_LT(glm::distance(SceneObject("FingerTarget").WorldPosition(), marker.WorldPosition()), 1e-3);
    EXPECT_EQ(SceneObject("FingerAnimator").Get<Animator>().StateName(), "PointUp");

    control.Get<UiRect>().SetAnchoredPosition({-150, 40});
    player.Run("frames 1");
    EXPECT_LT(glm::distance(SceneObject("FingerTarget").WorldPosition(), marker.WorldPosition()), 1e-3);

    Hand().Point(control, 5, false);
    EXPECT_EQ(Hand().GetState(), State::POINT_BUTTON);
}

TEST_F(HintHandTest, KeepsToAnOpenDialogAndComesBackAfterIt) {
    Object& outside = Node(SceneObject("Topmost"), "Outside");
    Object& dialog = Dialog(SceneObject("Topmost"), "Question", {500, 400}, "Well?");
    dialog.SetActive(true);
    Hand().Point(outside, 0, true);
    Hand().StirSample(0);
    EXPECT_EQ(Hand().GetState(), State::OFF);

    Hand().Point(BodyOf(dialog), 0, true);
    player.Run("frames 2");
    EXPECT_EQ(Hand().GetState(), State::POINT_BUTTON);

    dialog.SetActive(false);
    player.Run("wait 3.1");
    EXPECT_EQ(Hand().GetState(), State::DRAG_PLAY);
}

// The capsule widget stands right above the gallery's tabs, and a hand that reaches up for it must leave them readable
// and stay whole on the screen, on a phone as on a tablet: the first capsule's "Open", and later the paid one's offer.
TEST(HintHandOnTheSelection, StaysOnTheScreenAndLeavesTheTabsUnderTheCapsuleInSight) {
    constexpr const char* LATER =
        "tap GachaAvailablePanel\ntap OpenButton\nwait 2.5\ntap ClaimButton\nwait 1.5\n"
        "skip 3600\nrestart\nwait 1.5\ntap GachaAvailablePanel\ntap OpenButton\ntap ClaimButton\nwait 1.5\n";
    for (const glm::ivec2 size : {glm::ivec2(540, 1080), glm::ivec2(540, 960), glm::ivec2(768, 1024),
                                  glm::ivec2(480, 1040), glm::ivec2(480, 1120)}) {
        for (const char* opening : {"", LATER}) {
            SCOPED_TRACE(testing::Message() << size.x << "x" << size.y << (*opening ? " offer" : " first"));
            Player player({.screenSize = size});
            player.Run("until shown SlimeSelectPanel\nuntil shown FingerTarget");
            player.Run(opening);
            player.Run("until shown FingerTarget");
            const Object& hand = SceneObject("FingerTarget").DeepChild("Hand");
            const Camera& camera = SceneObject("FingerPanel").FindInParents<Canvas>()->GetCamera();
            const Rect picture = hand.Get<UiRect>().LocalRect();
            const Rect screen{Vec2(-0.5f), Vec2(size) + 0.5f};
            for (int frame = 0; frame < 80; ++frame) {  // more than one tap
                for (const Vec2 corner : {picture.min, picture.max, Vec2(picture.min.x, picture.max.y),
                                          Vec2(picture.max.x, picture.min.y)}) {
                    const Vec2 onScreen = camera.WorldToScreen(hand.LocalToWorld(Vec3(corner, 0)));
                    EXPECT_TRUE(screen.Contains(onScreen)) << frame;
                }
                const Mat4 toHand = glm::inverse(hand.WorldMatrix());  // as drawn, with its animated turn
                for (const char* tab : {"Toggle-User", "Toggle-Album", "Toggle-Quest", "Toggle-Premade"}) {
                    for (const char* part : {"Icon", "Caption"}) {
                        const Object& drawn = SceneObject("GalleryBar").DeepChild(tab).DeepChild(part);
                        const glm::vec4 centre = toHand * glm::vec4(drawn.Get<UiRect>().WorldCenter(), 1);
                        EXPECT_FALSE(picture.Contains(Vec2(centre))) << tab << " " << part;
                    }
                }
                player.Run("frames 1");
            }
            player.Finish();
        }
    }
}

}  // namespace
}  // namespace quelmora
