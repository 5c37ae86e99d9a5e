/*
 * Scrolls a list inside a viewport 250 units high and records which rows are bound to data. Each
 * RowView appends its number to the fixture's `drawn` when SetData is called, and ScrollTo moves
 * the content, runs frames and empties that record, so a test sees only the rows bound since the
 * last call.
 */
#include <gmock/gmock.h>

#include "engine/ui/ui_rect.h"
#include "support/engine_fixture.h"
#include "widgets/lists/fast_scroller.h"

namespace quelmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct NumberedRow : ScrollRowData {
    explicit NumberedRow(int number) : number(number) {}
    int number;
};

class RowView : public Component, public IScrollItem {
public:
    explicit RowView(std::vector<int>& drawn) : drawn(drawn) {}
    void Hide() override {}
    void SetData(const ScrollRowData& data) override { drawn.push_back(dynamic_cast<const NumberedRow&>(data).number); }

private:
    std::vector<int>& drawn;
};

class FastScrollerTest : public EngineFixture {
protected:
    FastScrollerTest() {
        // With the pivot at the top edge, a larger y moves the content up and brings later rows
        // into view.
        content.Get<UiRect>().SetPivot({0.5f, 1});
        list.SetRowTemplate(
            [this](Object& parent) -> Object& { return AddRect(parent, "Row", {}).Add<RowView>(drawn).GetObject(); },
            100);
    }

    /// The rows that were drawn anew.
    std::vector<int> ScrollTo(float y) {
        content.Get<UiRect>().SetAnchoredPosition({0, y});
        RunFrames();
        return std::exchange(drawn, {});
    }

    std::vector<int> drawn;
    Object& content = AddRect(AddRect(AddCanvas(), "Viewport", {300, 250}), "Content", {300, 0});
    FastScroller& list = content.Add<FastScroller>();
};

TEST_F(FastScrollerTest, OnlyRowsThatComeIntoSightAreDrawnAndViewsAreReused) {
    for (int number = 0; number < 1000; ++number) list.AddDynamicItem(std::make_shared<NumberedRow>(number));
    EXPECT_THAT(ScrollTo(0), ElementsAre(0, 1, 2));
    // Rows are 100 high, so the view from 20 to 270 still touches rows 0 to 2 only.
    EXPECT_THAT(ScrollTo(20), IsEmpty());
    EXPECT_THAT(ScrollTo(110), ElementsAre(3));
    // The view starts at 99,760, inside row 997, and ends beyond the last row.
    EXPECT_THAT(ScrollTo(99'760), ElementsAre(997, 998, 999));
    EXPECT_EQ(content.ChildCount(), 3);

    list.Refresh();
    // Refresh binds the visible rows at once, without a frame in between.
    EXPECT_THAT(drawn, ElementsAre(997, 998, 999));
    list.Clear();
    RunFrames();
    EXPECT_EQ(content.ChildCount(), 0);
}

TEST_F(FastScrollerTest, AViewportBetweenTwoRowsShowsNone) {
    const auto last = std::make_shared<NumberedRow>(1);
    list.AddDynamicItem(std::make_shared<NumberedRow>(0));
    list.AddStaticItem([](Object& parent) -> Object& { return AddRect(parent, "Poster", {300, 900}); });
    list.AddDynamicItem(last);
    // The poster reaches from 100 to 1000, so the view from 400 to 650 lies wholly within it.
    EXPECT_THAT(ScrollTo(400), IsEmpty());
    // Item positions go downwards as negative y, while scrolling takes a positive distance.
    EXPECT_THAT(ScrollTo(-list.GetItemPosition(*last).y), ElementsAre(1));
}

}  // namespace
}  // namespace quelmora
