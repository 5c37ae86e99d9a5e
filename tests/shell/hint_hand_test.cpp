/*
 * Follows the hint hand through its states: waiting, swiping over the slime, pointing at a control
 * and switched off. The fixture tests drive the one FingerPanel directly or through player scripts
 * and read its state and position. The tapping test starts a new game for each pair of screen size
 * and hint, plays up to the hint and then measures, frame by frame, what the hand covers. Its
 * helpers turn letters, rectangles and sample points into screen positions, so that turned and
 * scaled objects can be compared.
 */
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "play/screen.h"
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
    // The hand is shown but not pressing yet, so this is the slime's own speed, the baseline for
    // the swipe.
    const float speedAtRest = speed;
    player.Run("wait 1");
    EXPECT_TRUE(Hand().IsPlaying());
    EXPECT_GT(speed, speedAtRest + 1);

    // The pointer hides between swipes while the state stays DRAG_PLAY, so the real finger comes
    // down in a pause and still switches the hint off.
    player.Run("until hidden FingerPointer");
    EXPECT_EQ(Hand().GetState(), State::DRAG_PLAY);
    player.Run("down 0 0.5 0.5");
    player.Run("frames 3");
    EXPECT_EQ(Hand().GetState(), State::OFF);
}

TEST_F(HintHandTest, PointsAtAControlsMarkerAndFollowsItWithoutStartingOver) {
    Object& control = Node(SceneObject("Topmost"), "Control", Center(100, 200, 80, 80));
    const Object& marker = Node(control, "FingerPos", Top(0, 0, 0, 0));
    // The hand goes to the child named FingerPos and not to the control's centre, and it stays
    // hidden until the delay of 0.2 seconds is over.
    Hand().Point(control, 0.2f, false);
    player.Run("expect hidden FingerTarget");
    player.Run("wait 0.3");
    EXPECT_LT(glm::distance(SceneObject("FingerTarget").WorldPosition(), marker.WorldPosition()), 1e-3);
    EXPECT_EQ(SceneObject("FingerAnimator").Get<Animator>().StateName(), "PointUp");

    control.Get<UiRect>().SetAnchoredPosition({-150, 40});
    player.Run("frames 1");
    EXPECT_LT(glm::distance(SceneObject("FingerTarget").WorldPosition(), marker.WorldPosition()), 1e-3);

    // Asking again for the same control, even with a delay of 5 seconds, leaves the hand pointing.
    // A restart would put it back into waiting.
    Hand().Point(control, 5, false);
    EXPECT_EQ(Hand().GetState(), State::POINT_BUTTON);
}

TEST_F(HintHandTest, KeepsToAnOpenDialogAndComesBackAfterIt) {
    Object& outside = Node(SceneObject("Topmost"), "Outside");
    Object& dialog = Dialog(SceneObject("Topmost"), "Question", {500, 400}, "Well?");
    dialog.SetActive(true);
    // While the dialog is open, neither a control outside it nor the swiping hint gets the hand,
    // even without a delay.
    Hand().Point(outside, 0, true);
    Hand().StirSample(0);
    EXPECT_EQ(Hand().GetState(), State::OFF);

    Hand().Point(BodyOf(dialog), 0, true);
    player.Run("frames 2");
    EXPECT_EQ(Hand().GetState(), State::POINT_BUTTON);

    // No new request follows; closing the dialog is enough to bring the swiping hint back within
    // 3.1 seconds.
    dialog.SetActive(false);
    player.Run("wait 3.1");
    EXPECT_EQ(Hand().GetState(), State::DRAG_PLAY);
}

/// A hint at a control, and the words of that control that must stay readable, with the coins beside them; where
/// nothing crowds the control, the hand keeps its own size.
struct TappingHint {
    const char* name;
    // Player script that leads from the first hint on the selection panel to this one; empty if
    // that is already the hint meant.
    std::string opening;
    const char* target;
    // Compared with the whole text of each label under the target, so a changed wording has to be
    // changed here too.
    std::vector<const char*> words;
    bool hasRoom = false;
};

// The offer's panel is a hint target only once the first pack has been claimed, so both openings
// that go further start with this.
constexpr const char* FIRST_CLAIM = "tap GachaAvailablePanel\ntap OpenButton\nwait 2.5\ntap ClaimButton\nwait 1.5\n";

const std::vector<TappingHint> TAPPING_HINTS = {
    {"first pack", "", "GachaAvailablePanel", {"Open", "A pack for you!", "1"}},  // with the count of packs
    {"offer", FIRST_CLAIM, "GachaUnavailablePanel", {"Get now", "Next free pack in"}},
    {"home from play",
     std::string(FIRST_CLAIM) + "tap Toggle-Premade\nwait 1\ntap Tab.Premade/clear_blue\nwait 1\n",
     "MainHomeBtn",
     {"Slimes"}},
    {"first creation done", "include steps/mix-a-slime.play\n", "CreateDoneButton", {"Play with it"}, true},
};

/// The middle of each letter of a text, on the screen.
std::vector<Vec2> LettersOnScreen(Text& text, const Camera& camera) {
    const Object& object = text.GetObject();
    const Vec2 centre = object.Get<UiRect>().LocalRect().Center();
    const std::vector<PlacedGlyph>& glyphs = text.Layout().glyphs;
    std::vector<Vec2> letters;
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        const PlacedGlyph& glyph = glyphs[i];
        const bool isLastOfLine = i + 1 == glyphs.size() || glyphs[i + 1].pen.y != glyph.pen.y;
        // A letter reaches to the pen of the next one. The last of a line has no such neighbour,
        // so half the font size stands in. With size 30 and the next pen 18 further on, the middle
        // lies 9 across and 10 up from the pen.
        const float width = isLastOfLine ? glyph.style.size / 2 : glyphs[i + 1].pen.x - glyph.pen.x;
        const Vec2 middle = centre + glyph.pen + Vec2(width / 2, glyph.style.size / 3);
        letters.push_back(camera.WorldToScreen(object.LocalToWorld(Vec3(middle, 0))));
    }
    return letters;
}

/// A rectangle of the object's own plane, on the screen, as it is turned and posed now.
std::array<Vec2, 4> OnScreen(const Object& object, const Rect& rect, const Camera& camera) {
    std::array<Vec2, 4> quad = Corners(rect);
    for (Vec2& corner : quad) corner = camera.WorldToScreen(object.LocalToWorld(Vec3(corner, 0)));
    return quad;
}

// Looks at which side of each edge the point lies on, by the sign of the cross product. Inside a
// convex quad the four signs agree, giving 4 or -4 depending on the winding, so mirrored quads
// work too. For a square of side 10, the point (5, 5) gives 4, while (15, 5) is on the wrong side
// of one edge and gives 2. The corners must come in order around the quad.
bool IsInside(const std::array<Vec2, 4>& quad, Vec2 point) {
    int sides = 0;
    for (std::size_t i = 0; i < quad.size(); ++i) {
        const Vec2 edge = quad[(i + 1) % quad.size()] - quad[i];
        const Vec2 offset = point - quad[i];
        sides += edge.x * offset.y - edge.y * offset.x > 0 ? 1 : -1;
    }
    return std::abs(sides) == 4;
}

// Climbs the parents until it meets the ancestor or runs out of them. An object counts as within
// itself, and null is within nothing.
bool IsWithin(const Object* object, const Object& ancestor) {
    return object && (object == &ancestor || IsWithin(object->Parent(), ancestor));
}

/// Points spread over a rectangle, edges included.
std::vector<Vec2> Spread(const Rect& rect, int across) {
    std::vector<Vec2> points;
    for (int i = 0; i < across; ++i) {
        for (int j = 0; j < across; ++j) {
            points.push_back(rect.min + rect.Size() * Vec2(i, j) / static_cast<float>(across - 1));
        }
    }
    return points;
}

// The hand must seem to point at its own control and at no other, leave every letter of the words it points at and of
// the coins readable, as it presses too, and stay whole on the screen while it taps, on phones as on a tablet; this is
// where the controls crowd around the target.
TEST(HintHandTapping, StaysOnTheScreenOffEveryOtherControlAndOffTheWords) {
    for (const glm::ivec2 size : {glm::ivec2(540, 1080), glm::ivec2(540, 960), glm::ivec2(768, 1024),
                                  glm::ivec2(480, 1040), glm::ivec2(480, 1120)}) {
        for (const TappingHint& hint : TAPPING_HINTS) {
            SCOPED_TRACE(testing::Message() << size.x << "x" << size.y << " " << hint.name);
            // A new game for each hint, because the openings spend packs and change screens, which
            // would alter the next hint.
            Player player({.screenSize = size});
            player.SetScriptFolder(TestData("../scripts"));
            player.Run("until shown SlimeSelectPanel\nuntil shown FingerTarget");
            player.Run(hint.opening);
            // The opening may have hidden the first hint, so the hand has to be awaited again
            // before it is measured.
            player.Run("until shown FingerTarget\nwait 0.1");
            const Object& hand = SceneObject("FingerTarget").DeepChild("Hand");
            const Camera& camera = SceneObject("FingerPanel").FindInParents<Canvas>()->GetCamera();
            Object& target = Shown(hint.target);
            const Rect picture = hand.Get<UiRect>().LocalRect();
            // Half a pixel of slack on each side, so that a hand flush with the edge does not fail
            // by rounding.
            const Rect screen{Vec2(-0.5f), Vec2(size) + 0.5f};
            std::vector<Text*> words;
            target.Visit([&](Object& part) {
                auto* text = part.Find<Text>();
                if (text && std::ranges::find(hint.words, text->text) != hint.words.end()) words.push_back(text);
            });
            // Without this, a label that was not found would go unchecked and the test would still
            // pass.
            ASSERT_EQ(words.size(), hint.words.size());
            // Added after the count, as the coins do not belong to the target.
            words.push_back(&Shown("CoinsPanel/CreditText").Get<Text>());
            if (hint.hasRoom) EXPECT_FLOAT_EQ(SceneObject("FingerTarget").localScale.y, 1);
            for (int frame = 0; frame < 80; ++frame) {  // more than one tap
                // As drawn, with its animated turn and size; and the glove in it, from where it rests to where it
                // presses.
                const std::array<Vec2, 4> quad = OnScreen(hand, picture, camera);
                const auto isUnderHand = [&quad](Vec2 point) { return IsInside(quad, point); };
                std::vector<std::array<Vec2, 4>> glove;
                for (const Rect& part : FingerPanel::Instance().tapPose.parts) {
                    // The parts are given in the plane of FingerTarget and already reach from rest
                    // to press, so they are placed by it and not by the animated Hand.
                    glove.push_back(OnScreen(SceneObject("FingerTarget"), part, camera));
                }
                const auto isUnderGlove = [&glove](Vec2 point) {
                    return std::ranges::any_of(glove, [point](const auto& part) { return IsInside(part, point); });
                };
                std::vector<Vec2> handOnScreen;
                for (const Vec2 point : Spread(picture, 6)) {
                    handOnScreen.push_back(camera.WorldToScreen(hand.LocalToWorld(Vec3(point, 0))));
                    EXPECT_TRUE(screen.Contains(handOnScreen.back())) << frame;
                }
                for (Object* control : ReachableControls()) {
                    // Controls inside the target, and those that contain it, share its place, so
                    // the hand may cover them.
                    if (IsWithin(control, target) || IsWithin(&target, *control)) continue;
                    const Rect rect = ScreenRect(*control);
                    // Tested both ways, since either set of points can miss: a small control can
                    // lie between the hand's 36 points, and the hand can fall between the points
                    // of a large control.
                    const bool isCovered = std::ranges::any_of(Spread(rect, 8), isUnderHand) ||
                                           std::ranges::any_of(handOnScreen, [&](Vec2 p) { return rect.Contains(p); });
                    EXPECT_FALSE(isCovered) << frame << " " << PathOf(*control);
                }
                for (Text* line : words) {
                    const std::vector<Vec2> letters = LettersOnScreen(*line, camera);
                    // Words are held only against the glove, while controls must stay clear of the
                    // whole picture.
                    EXPECT_FALSE(std::ranges::any_of(letters, isUnderGlove)) << frame << " " << line->text;
                }
                player.Run("frames 1");
            }
            player.Finish();
        }
    }
}

}  // namespace
}  // namespace quelmora
