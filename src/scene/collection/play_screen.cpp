/*
 * Builds the controls around a slime in play: a record button at the top, and at the bottom a
 * social card, the heart button that brings it back, and a tip about gifts. The social card fits
 * its height to what it shows, its row of actions shares out the width, and the tip follows the
 * card's upper edge, so hiding a label or swapping a button needs no new numbers. Most clicks go
 * to SocialPanel, RecordControl or GiftTipPanel. The first two are added to the managers after all
 * the objects are built.
 */
#include "scene/collection/play_screen.h"

#include "collection/gifts/gift_tip_panel.h"
#include "collection/social/record_control.h"
#include "collection/social/share_controls.h"
#include "collection/social/social_panel.h"
#include "scene/kit/kit.h"
#include "shell/fitters/edge_fitter.h"
#include "shell/screens/fade_items.h"

namespace quelmora {

namespace {

constexpr float PANEL_WIDTH = 592;
constexpr float ABOVE_MENU = Stage::MENU_HEIGHT + 12;

Placement MaximizeCorner() { return BottomRight(Theme::MARGIN, ABOVE_MENU, Theme::TOUCH_SIZE, Theme::TOUCH_SIZE); }

/// Lines up the buttons that show, from the left: round ones keep their size, and the pills share the room left.
class ActionRow : public LayoutElement {
public:
    explicit ActionRow(float spacing) : spacing(spacing) {}

    /// Marks a pill, which takes a share of the room; anything else keeps its own width, however narrow a pill gets.
    Object& Widens(Object& pill) {
        pills.emplace_back(pill);
        return pill;
    }

private:
    // Works in two passes, because a pill's width depends on all the others: the first collects
    // what shows and adds up the fixed widths, the second sizes the pills and sets everything down
    // from left to right.
    void Arrange() override {
        const Object& row = GetObject();
        std::vector<UiRect*> items;
        float roundWidth = 0;
        int pillCount = 0;
        for (int i = 0; i < row.ChildCount(); ++i) {
            auto* item = row.ChildAt(i).Find<UiRect>();
            // Inactive children take neither room nor a gap, so a button and its twin can share
            // one slot as long as only one of them is active.
            if (!item || !row.ChildAt(i).IsActive()) continue;
            items.push_back(item);
            if (IsPill(*item)) {
                ++pillCount;
            } else {
                roundWidth += item->Size().x;
            }
        }
        // The size is unsigned, so size() - 1 below would wrap round for an empty row.
        if (items.empty()) return;

        const Rect room = row.Get<UiRect>().LocalRect();
        const float gaps = spacing * static_cast<float>(items.size() - 1);
        // In a row 552 wide with two pills and two round buttons of 80, the gaps take 3 * 16 = 48,
        // and each pill gets (552 - 160 - 48) / 2 = 172.
        const float pillWidth = pillCount ? (room.Size().x - roundWidth - gaps) / static_cast<float>(pillCount) : 0;
        float left = room.min.x;
        for (UiRect* item : items) {
            if (IsPill(*item)) item->SetSize({pillWidth, item->Size().y});
            // Read after the pill was resized, since both its own position and the next item's
            // left edge depend on the new width.
            const Vec2 size = item->Size();
            Vec3& position = item->GetObject().localPosition;
            // A position names the pivot and not the corner, so the pivot's share of the size is
            // added to the lower left corner. Depth is left as it was.
            position = {Vec2(left, room.Center().y - size.y / 2) + size * item->Pivot(), position.z};
            left += size.x + spacing;
        }
    }

    bool IsPill(const UiRect& item) const {
        // Compares objects by identity, so a pill is known only if it went through Widens; its
        // name and looks don't count.
        return std::ranges::any_of(pills, [&](const Handle<Object>& pill) { return pill.Get() == &item.GetObject(); });
    }

    float spacing;
    std::vector<Handle<Object>> pills;
};

enum class Width { Shared, Own };

/// With the dull twin that stands in for it when the slime doesn't allow it.
Object& OptionalButton(ActionRow& row, const std::string& name, const Placement& placement, Width width,
                       const Flavor& flavor, std::string_view art, const std::string& text, ClickHandler onClick) {
    Object& items = row.GetObject();
    Object& twin = Pill(items, name + "Disabled", placement, Flavors::PLAIN, art, text);
    twin.Get<Button>().interactable = false;
    Object& button = Pill(items, name, placement, flavor, art, text, std::move(onClick));
    // Both twins are marked, or the other buttons would change width when one takes the other's
    // place.
    if (width == Width::Shared) {
        row.Widens(twin);
        row.Widens(button);
    }
    return button;
}

void AnimateSocialPanel(Object& panel) {
    constexpr float TIME = 0.22f;
    auto& animator = panel.Add<Animator>();
    Pop(animator.State("Maximize"), panel, 0, 0.3f).Fade({{0, 0}, {0.12, 1}});
    AnimationState& minimize = animator.Triggered("Minimize");
    // The panel is hidden only at TIME, when it has shrunk and faded; hiding it sooner would cut
    // the animation off.
    minimize.Scale({{0, 1}, {TIME, 0.1, Ease::QuadIn}}).Fade({{0.1, 1}, {TIME, 0}}).At(TIME, Hides(panel));
}

/// Sits on the social panel, which is lower when the slime has no label to show.
class OnSocialPanel : public LayoutElement {
public:
    explicit OnSocialPanel(Object& panel) : panel(panel) {}

private:
    // Reuses the panel's top offset as its own height above the ground, so both must hang under
    // the same parent and be anchored to its bottom. The pivot's share is added because the
    // anchored position names the pivot: at half height, a tip of 220 goes 110 above its lower
    // edge.
    void Arrange() override {
        UiRect& rect = GetObject().Get<UiRect>();
        const float bottom = panel->Get<UiRect>().OffsetMax().y + Theme::GAP;
        rect.SetAnchoredPosition({rect.AnchoredPosition().x, bottom + rect.Size().y * rect.Pivot().y});
    }

    Handle<Object> panel;
};

/// The slime's label over the actions, or only the actions when it has none.
Object& BuildSocialPanel(Object& area) {
    constexpr float HEIGHT = 80;
    const Placement placement = BottomRight(Theme::MARGIN, ABOVE_MENU, PANEL_WIDTH, 0);
    // The pivot lies near the right end of the bottom edge, 0.94 * 592 or about 556 from the left,
    // so the panel shrinks towards the corner where the heart button waits.
    Object& panel = Card(area, "SocialPanel", placement.Pivoted(0.94f, 0));
    auto& column = panel.Add<VerticalLayout>(4);
    // The card is placed with no height and grows with its visible rows: 18 + 64 + 4 + 80 + 18 =
    // 184 with the slime's name, and 116 without it.
    column.fitsContent = true;
    column.padding = {.top = 18, .bottom = 18};
    AnimateSocialPanel(panel);

    Object& name =
        Clickable(Label(panel, "SlimeName", TopBar(0, 64, 32), "", Theme::HEADING_TEXT), SocialPanel::ShowRecipe);
    RoundButton(name, "RecipeButton", Right(-14, 0, HEIGHT, HEIGHT), Flavors::GOLD, "bowl", SocialPanel::ShowRecipe);

    Object& actions = Node(panel, "Actions", TopBar(0, HEIGHT, 20));
    auto& row = actions.Add<ActionRow>(16);
    const Placement pill = Sized(220, HEIGHT);
    const Placement round = Sized(HEIGHT, HEIGHT);
    Object& gift = OptionalButton(row, "GiftButton", pill, Width::Shared, Flavors::PINK, "gift", "Gift",
                                  SocialPanel::OnCreateGift);
    Pulse(Badge(gift, "NewGiftFeatureBadge", TopLeft(-8, -16, 78, 36), Flavors::GOLD, "", "NEW"));
    // Share has no dull twin, so it is marked as a pill by hand to split the room with the gift
    // button.
    row.Widens(Pill(actions, "ShareButton", pill, Flavors::SKY, "share", "Share", ShareControls::OnShareCanister));
    RoundButton(actions, "ShowRecipeButton", round, Flavors::GOLD, "recipe", SocialPanel::ShowRecipe);
    OptionalButton(row, "DeleteButton", round, Width::Own, Flavors::NO, "trash", "", SocialPanel::OnDeleteClick);
    return panel;
}

void BuildGiftTip(Object& area, Object& socialPanel) {
    const Placement placement = BottomRight(Theme::MARGIN, 0, PANEL_WIDTH, 220);
    Object& tip = Hidden(PopIn(Card(area, "GiftTipPanel", placement, Theme::BLUSH)));
    // Replaces the height of 0 given in the placement; only the horizontal place and the size
    // count from there.
    tip.Add<OnSocialPanel>(socialPanel);
    Bob(Picture(tip, "Present", Left(24, 0, 130, 130), "gifts/present"), 6);
    Label(tip, "Message", Fill(170, 14, 20, 112), "Proud of this slime? Send it to a friend!");
    Pill(tip, "GiftTipLaterButton", BottomRight(222, 20, 196, Theme::TOUCH_SIZE), Flavors::PLAIN, "clock", "Later",
         [] { GiftTipPanel::Instance().GiftTipClosed(true); });
    // The tip is closed before the gift is begun, and with the opposite flag to the one "Later"
    // passes.
    Pill(tip, "GiftTipGiftButton", BottomRight(20, 20, 190, Theme::TOUCH_SIZE), Flavors::YES, "gift", "Gift", [] {
        GiftTipPanel::Instance().GiftTipClosed(false);
        SocialPanel::OnCreateGift();
    });
    tip.Add<GiftTipPanel>();
}

void BuildRecordControl(Object& playPanel) {
    constexpr int DOTS = 5;
    const Placement corner = TopRight(Theme::MARGIN, Stage::INFO_BAR_HEIGHT + 8, Theme::TOUCH_SIZE, Theme::TOUCH_SIZE);
    Object& control = Node(playPanel, "RecordControl", corner);
    control.Add<ResizeBySafeAreaTop>(true, true);
    FadeItems::Instance().AddFadeItem(control);

    Object& button = RoundButton(control, "RecButton", Fill(), Flavors::PLAIN, "camera",
                                 [] { RecordControl::Instance().OnRecord(); });
    auto& animator = button.Add<Animator>();
    // The "Enabled" flag drives both ways: true starts the pulse, and false returns the button to
    // "Init". The flag's name must match the one set on the animator.
    animator.Triggered("Init").When("Enabled", true, "Counting");
    animator.State("Counting").Scale({{0, 1}, {0.15, 1.15}, {0.3, 1}}).Loop().When("Enabled", false, "Init");

    // Hangs below the button, from 12 to 26 under its lower edge. Five dots of 14 with gaps of 4
    // make a strip 86 wide.
    Object& bar = Row(control, "ProgressBar", BottomBar(-26, 14), 4);
    for (int i = 0; i < DOTS; ++i) Shape(bar, "Dot", Sized(14, 14), WHITE, FULLY_ROUND);
}

}  // namespace

void BuildPlayScreen(const Stage& stage) {
    Object& playPanel = Node(stage.screens, "RecPanel");
    BuildRecordControl(playPanel);

    // A margin is added on both sides because the panels inside are set in from the right by one,
    // which leaves them centred.
    Object& area = Node(playPanel, "SocialArea", Bottom(0, 0, PANEL_WIDTH + 2 * Theme::MARGIN, 0));
    area.Add<ResizeBySafeAreaBottom>(true, true);
    Object& corner = Node(area, "MaximizeCorner", MaximizeCorner());
    FadeItems::Instance().AddFadeItem(corner);
    PopIn(RoundButton(corner, "MaximizeSocialButton", Fill(), Flavors::PINK, "heart",
                      [] { SocialPanel::Instance().SocialPanelShow(); }));
    // The social panel is built first, as the argument, so the tip can follow it and comes after
    // it among the area's children.
    BuildGiftTip(area, BuildSocialPanel(area));

    stage.managers.Add<RecordControl>();
    stage.managers.Add<SocialPanel>();
}

}  // namespace quelmora
