/*
 * Checks where anchors, rows, columns and the aspect fitter place rectangles inside a panel of 400
 * by 200. Positions are those of a rectangle's pivot, measured from the panel's centre. Anchored
 * rectangles can be read at once, while layout groups and the fitter are read after a frame has
 * run.
 */
#include "engine/ui/layout/aspect_fitter.h"
#include "engine/ui/layout/layout_group.h"
#include "support/engine_fixture.h"

namespace quelmora {
namespace {

class LayoutTest : public EngineFixture {
protected:
    Object& panel = AddRect(AddCanvas(), "Panel", {400, 200});
};

// Drops the depth, which layout does not concern.
Vec2 PositionOf(const Object& object) { return object.localPosition; }

TEST_F(LayoutTest, ARectangleFollowsItsAnchorsAndKeepsItsOffsets) {
    auto& bar = AddRect(panel, "Bar", {}).Get<UiRect>();
    bar.SetPivot({0, 1});
    bar.SetAnchors({0, 1}, {1, 1});
    // The bar hangs from the top edge: its width is 400 - 10 - 30 = 360 and its pivot, the top
    // left corner, lies at -200 + 10 = -190. A wider panel stretches the bar but keeps these
    // margins.
    bar.SetOffsets({10, -50}, {-30, 0});
    EXPECT_EQ(bar.Size(), Vec2(360, 50));
    EXPECT_EQ(PositionOf(bar.GetObject()), Vec2(-190, 100));

    panel.Get<UiRect>().SetSize({600, 400});
    EXPECT_EQ(bar.Size(), Vec2(560, 50));
    EXPECT_EQ(PositionOf(bar.GetObject()), Vec2(-290, 200));
    EXPECT_EQ(bar.OffsetMax(), Vec2(-30, 0));
}

TEST_F(LayoutTest, ARowFitsItsActiveChildren) {
    auto& row = panel.Add<HorizontalLayout>(10);
    row.padding = {.left = 5, .right = 15};
    row.fitsContent = true;
    Object& first = AddRect(panel, "First", {100, 50});
    AddRect(panel, "Hidden", {70, 50}).SetActive(false);
    Object& last = AddRect(panel, "Last", {50, 50});
    RunFrames(1);

    // 5 + 100 + 10 + 50 + 15 = 180; the hidden child adds neither width nor spacing. From the left
    // edge at -90 the first centre is -90 + 5 + 50 = -35.
    EXPECT_EQ(panel.Get<UiRect>().Size(), Vec2(180, 200));
    EXPECT_EQ(PositionOf(first), Vec2(-35, 0));
    EXPECT_EQ(PositionOf(last), Vec2(50, 0));
}

TEST_F(LayoutTest, AColumnRunsDownFromWhereItIsAligned) {
    auto& column = panel.Add<VerticalLayout>(10);
    column.alignment = {0, 1};
    column.padding.top = 20;
    Object& first = AddRect(panel, "First", {100, 40});
    Object& last = AddRect(panel, "Last", {50, 20});
    // With its pivot in the lower left corner, the position must be reckoned from there: the top
    // is 100 - 20 - 40 - 10 = 30 and the bottom 10.
    last.Get<UiRect>().SetPivot({0, 0});
    RunFrames(1);

    EXPECT_EQ(PositionOf(first), Vec2(-150, 60));
    EXPECT_EQ(PositionOf(last), Vec2(-200, 10));
}

TEST_F(LayoutTest, AnAspectFitterKeepsTheShape) {
    // The ratio is width over height, and the picture takes the largest such size inside the
    // panel: 0.5 is bound by the height of 200, 4 by the width of 400. Its own 60 by 60 is
    // ignored.
    for (const auto& [ratio, size] : {std::pair{0.5f, Vec2(100, 200)}, std::pair{4.0f, Vec2(400, 100)}}) {
        Object& picture = AddRect(panel, "Picture", {60, 60});
        picture.Add<AspectFitter>(ratio);
        RunFrames(1);
        EXPECT_EQ(picture.Get<UiRect>().Size(), size);
    }
}

}  // namespace
}  // namespace quelmora
