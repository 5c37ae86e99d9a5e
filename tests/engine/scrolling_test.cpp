/*
 * Drags and flicks a scroll view and a paged scroll with simulated fingers and checks where the
 * content comes to rest. Finger positions are in screen pixels, while offsets are in canvas units,
 * so in the ScrollView tests a drag of 100 pixels is worth 200 units. Frames have to run between
 * gestures, as coasting, springing back and snapping happen over time.
 */
#include <vector>

#include <gmock/gmock.h>

#include "engine/ui/controls/button.h"
#include "engine/ui/controls/paged_scroll.h"
#include "support/engine_fixture.h"

namespace quelmora {
namespace {

const Vec2 MIDDLE{270, 540};

// On a canvas with two units to the pixel.
class ScrollViewTest : public EngineFixture {
protected:
    ScrollViewTest() {
        // With pivot and anchors at the top, an offset of 0 means that the top edges meet. Content
        // of 5000 in a view of 1000 leaves offsets from 0 to 4000.
        content.SetPivot({0.5f, 1});
        content.SetAnchors({0.5f, 1}, {0.5f, 1});
        RunFrames(1);
    }

    float Offset() const { return content.AnchoredPosition().y; }

    Object& view = AddPanel(AddCanvas({1080, 2160}), "List", {400, 1000});
    UiRect& content = AddPanel(view, "Content", {400, 5000}).Get<UiRect>();
    ScrollView& list = view.Add<ScrollView>();
};

TEST_F(ScrollViewTest, ADragMovesTheContentAlongItsAxisAndCancelsTheClick) {
    int clicks = 0;
    content.GetObject().Add<Button>().clicked.Connect([&] { ++clicks; });
    // Five pixels is too short to count as a drag, so the button still gets its click and the
    // content stays put.
    Drag(MIDDLE, MIDDLE + Vec2(0, 5));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Offset(), 0);

    FingerDown(MIDDLE);
    FingerDown(MIDDLE, 1);
    FingerMove(MIDDLE + Vec2(30, 100));
    // The second finger and the sideways 30 pixels must both be ignored, which leaves 100 pixels,
    // or 200 units.
    FingerMove(MIDDLE + Vec2(0, 50), 1);
    // Holding still before letting go uses up the speed, so the content does not coast on release.
    RunSeconds(0.5);
    FingerUp(MIDDLE + Vec2(30, 100));
    RunSeconds(1);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(content.AnchoredPosition().x, 0);
    EXPECT_NEAR(Offset(), 200, 0.5f);
}

TEST_F(ScrollViewTest, AFlickCoastsUntilAFingerCatchesIt) {
    Drag(MIDDLE, MIDDLE + Vec2(0, 100));
    RunSeconds(0.3);
    FingerDown(MIDDLE);
    const float caught = Offset();
    EXPECT_GT(caught, 350);
    RunSeconds(1);
    EXPECT_FLOAT_EQ(Offset(), caught);
}

TEST_F(ScrollViewTest, TheEndsGiveAndSpringBack) {
    Drag(MIDDLE, MIDDLE - Vec2(0, 100));
    // The finger moved 200 units past the end, but the content follows only part of the way.
    EXPECT_THAT(Offset(), testing::AllOf(testing::Lt(-20), testing::Gt(-150)));
    RunSeconds(1.5);
    EXPECT_EQ(Offset(), 0);

    list.velocity.y = 20000;
    RunSeconds(2);
    EXPECT_EQ(Offset(), 4000);

    // Content shorter than the view has nowhere to scroll, so it must return from 4000 to the top.
    content.SetSize({400, 300});
    RunSeconds(2);
    EXPECT_NEAR(Offset(), 0, 0.01f);
}

TEST_F(ScrollViewTest, TheNormalisedPositionRunsFromBottomToTop) {
    EXPECT_EQ(list.NormalizedPosition().y, 1);
    std::vector<float> heard;
    list.scrolled.Connect([&](Vec2 position) { heard.push_back(position.y); });
    list.SetNormalizedPosition({0, 0.25f});
    RunFrames(3);
    // 1 is the top and 0 the bottom, so 0.25 is three quarters of the way down the 4000 units.
    EXPECT_EQ(Offset(), 3000);
    EXPECT_THAT(heard, testing::ElementsAre(0.25f));
}

TEST_F(EngineFixture, PagesSnapToWhereASwipeWasHeading) {
    Object& view = AddPanel(AddCanvas(), "Pages", {400, 400});
    Object& strip = AddRect(view, "Strip", {});
    for (int i = 0; i < 3; ++i) AddRect(strip, "Page", {});
    auto& pages = view.Add<PagedScroll>();
    std::vector<int> heard;
    pages.pageChanged.Connect([&](int page) { heard.push_back(page); });
    RunFrames(1);

    struct Swipe {
        float distance;
        int frames;
        int page;
    };
    // A slow 100 falls back, a slow 250 is past half of the 400 and turns the page, and a quick 60
    // turns it by speed. Another flick on the last page changes nothing and is not reported.
    for (const Swipe swipe : {Swipe{-100, 60, 0}, {-250, 120, 1}, {-60, 4, 2}, {-60, 4, 2}, {60, 4, 1}}) {
        Drag(MIDDLE, MIDDLE + Vec2(swipe.distance, 0), swipe.frames);
        RunSeconds(1);
        EXPECT_NEAR(ScreenPoint(strip.ChildAt(swipe.page)).x, MIDDLE.x, 0.01f) << swipe.distance;
    }
    EXPECT_THAT(heard, testing::ElementsAre(1, 2, 1));

    view.SetActive(false);
    // The page is out of range and the view is inactive, so the request must be clamped to the
    // last page and still hold once the view is shown.
    pages.GoToPage(7);
    view.SetActive(true);
    RunFrames(1);
    EXPECT_EQ(pages.NormalizedPosition().x, 1);
}

}  // namespace
}  // namespace quelmora
