/*
 * Builds small canvases, attaches the fitting components and checks the layout after a few frames.
 * The first two tests read sizes, scales and positions; the last one drags across nested scroll
 * views to see which of them moves.
 */
#include "shell/fitters/child_fitters.h"
#include "shell/fitters/drag_event_transfer.h"
#include "shell/fitters/edge_fitter.h"
#include "shell/fitters/followers.h"
#include "support/engine_fixture.h"

namespace quelmora {
namespace {

using FittersTest = EngineFixture;

TEST_F(FittersTest, EdgesLeaveTheUnsafeAreasOnceHoweverOftenTheyAreFixed) {
    device.answers.safeArea = SafeArea{40, 1050};
    Object& canvas = AddCanvas({1080, 2160});
    Object& header = AddRect(canvas, "Header", {100, 100});
    Object& footer = AddRect(canvas, "Footer", {100, 100});
    auto& fitter = header.Add<ResizeBySafeAreaTop>(true, false);
    footer.Add<ResizeBySafeAreaBottom>(true, true);
    RunFrames();
    fitter.Fix();
    // The header has lost 80 of its 100, twice the safe area's 40. Had the extra Fix() counted
    // again, another 80 would be gone.
    EXPECT_NEAR(header.Get<UiRect>().Size().y, 20, 1e-3);
    EXPECT_NEAR(footer.Get<UiRect>().AnchoredPosition().y, 60, 1e-3);
}

TEST_F(FittersTest, ChildrenFollowTheirParentsHeightAndFollowersTheirSource) {
    Object& canvas = AddCanvas();
    Object& squares = AddRect(canvas, "Squares", {300, 100}, {50, 70});
    Object& square = AddRect(squares, "Square", {10, 10});
    squares.Add<ResizeChildrenByHeight>(80);
    Object& scaled = AddRect(canvas, "Scaled", {300, 100});
    Object& tall = AddRect(scaled, "Tall", {10, 400});
    Object& flat = AddRect(scaled, "Flat", {10, 0});
    scaled.Add<ScaleChildrenByHeight>();
    scaled.Add<CopyPosition>(squares, glm::bvec3(true, false, false));
    RunFrames(2);
    EXPECT_EQ(square.Get<UiRect>().Size(), Vec2(80));
    // The tall child is scaled to its parent's height, 100 / 400 = 0.25. A child of height 0 would
    // mean dividing by zero, so it keeps scale 1.
    EXPECT_EQ(tall.localScale, Vec3(0.25f, 0.25f, 1));
    EXPECT_EQ(flat.localScale, Vec3(1));
    // Only x is copied from the source at (50, 70), so y stays 0.
    EXPECT_LT(glm::distance(scaled.localPosition, Vec3(50, 0, 0)), 1e-3);
}

TEST_F(FittersTest, ADragGoesToTheScrollViewAlongWhoseAxisItRuns) {
    Object& outer = AddPanel(AddCanvas(), "Outer", {500, 1000});
    Object& pages = AddRect(outer, "Pages", {3000, 1000});
    Object& inner = AddPanel(pages, "Inner", {3000, 1000});
    Object& rows = AddRect(inner, "Rows", {3000, 5000});
    outer.Add<ScrollView>(ScrollAxes::Horizontal);
    inner.Add<ScrollView>(ScrollAxes::Vertical);
    inner.Add<DragEventTransfer>(outer);
    RunFrames();

    Drag({270, 500}, {300, 700});
    // Gives the list time to settle, so that its position can serve as the baseline for the second
    // drag.
    RunSeconds(3);
    const float scrolled = rows.localPosition.y;
    EXPECT_GT(scrolled, 100);
    EXPECT_EQ(pages.localPosition.x, 0);

    // This drag starts on the inner view but runs 300 across and 20 up, so the transfer hands it
    // to the outer one. The list must not take up the small vertical part.
    Drag({100, 500}, {400, 520});
    EXPECT_GT(pages.localPosition.x, 100);
    EXPECT_NEAR(rows.localPosition.y, scrolled, 10);
}

}  // namespace
}  // namespace quelmora
