/*
 * Assembles the slime selection: a header, a bar of four tabs, and a pager with a vertically
 * scrolling grid for each tab. The TABS table drives both the bar and the pages.
 * BuildSelectionScreen makes pages, bar and header in that order, so that later ones are drawn
 * over earlier ones. It then ties the info bar's energy display to the game's name, adds the
 * gallery dialogs and finally hands the cell templates to SlimeGallery.
 */
#include "scene/collection/selection_screen.h"

#include "engine/animation/animator.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/toggle.h"
#include "scene/collection/gallery_cells.h"
#include "scene/collection/gallery_dialogs.h"
#include "scene/kit/kit.h"
#include "shell/fitters/drag_event_transfer.h"
#include "shell/fitters/edge_fitter.h"
#include "shell/fitters/followers.h"
#include "shell/screens/housekeeping.h"

namespace quelmora {

namespace {

constexpr float WIDTH = 608;
constexpr float CAPSULE_SLOT_HEIGHT = 110;
// The bar starts 6 units below the capsule slot, and the pages start 4 units below the bar:
// INFO_BAR_HEIGHT + 110 + 6 + 92 + 4 = INFO_BAR_HEIGHT + 212.
constexpr float BAR_TOP = Stage::INFO_BAR_HEIGHT + CAPSULE_SLOT_HEIGHT + 6;
constexpr float BAR_HEIGHT = 92;

struct TabLook {
    GalleryGroup group;
    const char* icon;
    const char* caption;

    /// The game puts some tabs at a fixed local x; their parent stands that far the other way.
    float localX;

    /// Lights up the toggle for a moment when the back key brings the player to its page.
    const char* highlight;
};

/// Lights up the pill of the page in view, whichever it is, when the back key brings the player to the selection.
constexpr const char* PAGE_IN_VIEW_HIGHLIGHT = "HomeselectionOne";

// Pages are made in the order of this table, while a tab's place in the bar is the number of its
// group, so the two orders have to agree. A null highlight means that the toggle gets no halo of
// its own.
constexpr TabLook TABS[] = {{GalleryGroup::User, "jar", "Mine", -960.5f, nullptr},
                            {GalleryGroup::Album, "cards", "Album", -967.3f, "BuyGalleryOne"},
                            {GalleryGroup::Quest, "flag", "Quests", 0, nullptr},
                            {GalleryGroup::Premade, "sparkle", "Shelf", 0, "GellarySelectionOne"}};
constexpr int TAB_COUNT = std::size(TABS);

void BuildHeader(Object& panel) {
    Object& header = Node(panel, "HeaderPos", TopLeft(20, 28, 300, 0));
    Object& title = Node(header, "GameTitle", Sized(300, 90));
    title.Add<FixedScriptPo>();
    Picture(title, "Mascot", Left(0, 2, 84, 76), "brand/mascot");
    Label(title, "GameName", Fill(90, 0, 0, 0), "Quelmora", 42, Theme::GRAPE_INK, TextAlign::Left);
    Node(panel, "CapsuleSlot", Top(0, Stage::INFO_BAR_HEIGHT, WIDTH, CAPSULE_SLOT_HEIGHT));
}

// The halo starts hidden and shows once it is activated. It fades in over 0.2 s, holds until 2.4 -
// 0.6 = 1.8 s, is gone at 2.4 s and then deactivates itself, so that it can be activated afresh.
void AddHighlight(Object& toggle, std::string name) {
    constexpr float SHINE = 2.4f;  // seconds
    Object& highlight = Hidden(Node(toggle, std::move(name), Fill(4)));
    Glow(highlight, "Glow", Fill(-6), Theme::GOLD);
    Ring(highlight, "Rim", Fill(), WHITE, 4, FULLY_ROUND);
    Spin(Icon(highlight, "Sparkle", TopRight(-4, -2, 30, 30), "sparkle", WHITE), 3);
    highlight.Add<Animator>()
        .State("Shine")
        .Fade({{0, 0}, {0.2, 1}, {SHINE - 0.6f, 1}, {SHINE, 0}})
        .Scale({{0, 0.8f}, {0.3, 1.08f}, {0.5, 1}})
        .At(SHINE, [object = Handle(highlight)] { object->SetActive(false); });
}

void AddToggle(Object& bar, const TabLook& tab) {
    Object& toggle = Node(bar, "Toggle-" + ToString(tab.group), Cell(static_cast<int>(tab.group), TAB_COUNT));
    if (tab.highlight != nullptr) AddHighlight(toggle, tab.highlight);
    Icon(toggle, "Icon", Top(0, 11, 42, 42), tab.icon);
    Label(toggle, "Caption", BottomBar(8, 30), tab.caption, Theme::SMALL_TEXT);

    auto& animator = toggle.Add<Animator>();
    animator.State("Off").When("isOn", true, "On");
    animator.State("On")
        .When("isOn", false, "Off")
        .On("Icon")
        .Tint({{0, Theme::PLUM}, {0.15f, WHITE}})
        .Scale({{0, 1}, {0.15f, 1.3f}, {0.35f, 1.08f}})
        .On("Caption")
        .Tint({{0, Theme::PLUM}, {0.15f, WHITE}});
    Switchable(toggle, tab.group == GalleryGroup::User);
}

void BuildBar(Object& panel) {
    Object& bar = Card(panel, "GalleryBar", Top(0, BAR_TOP, WIDTH, BAR_HEIGHT), Theme::CREAM, FULLY_ROUND);
    // One tab wide, 608 / 4 = 152 units, and pinned by its left edge. It is made before the
    // toggles, so that their icons and captions are drawn over the pill.
    Object& highlight = Node(bar, "Highlight", Left(0, 0, WIDTH / TAB_COUNT, BAR_HEIGHT).Pivoted(0, 0.5f));
    AddHighlight(highlight, PAGE_IN_VIEW_HIGHLIGHT);  // a halo behind the pill, so that only one tab looks chosen
    Shape(highlight, "Pill", Fill(5), Flavors::GRAPE.bottom, FULLY_ROUND);
    bar.Add<ToggleGroup>();
    for (const TabLook& tab : TABS) AddToggle(bar, tab);
    bar.Add<GalleryBar>();
}

void BuildPages(Object& panel) {
    Object& pages =
        StopsFingers(Node(panel, "TabScroller", Fill(0, BAR_TOP + BAR_HEIGHT + 4, 0, Stage::MENU_HEIGHT - 14)));
    pages.Add<ClipRect>();
    Object& strip = Node(pages, "Pages");
    const Template row = SlimeRowTemplate();
    for (const TabLook& look : TABS) {
        // The two shifts cancel out. For User, localX is -960.5: the origin moves 960.5 to the
        // right, and the tab, moved by -960.5 inside it, lands back on its page. Left and right
        // insets are opposite numbers, so the width stays that of the page.
        Object& origin = Node(Node(strip, "Page"), "Origin", Fill(-look.localX, 0, look.localX, 0));
        Object& tab = ScrollArea(origin, "Tab." + ToString(look.group), Fill(look.localX, 0, -look.localX, 0),
                                 ScrollAxes::Vertical);
        tab.Add<DragEventTransfer>(pages);
        Object& grid = ContentOf(tab);
        grid.name = "SlimeGrid";
        grid.Add<FastScroller>().SetRowTemplate(row, SLIME_ROW_HEIGHT);
    }
    // Comes after the loop, because the pages can be arranged only once they hang in the strip.
    pages.Add<PagedScroll>().ArrangePages();
}

}  // namespace

void BuildSelectionScreen(const Stage& stage) {
    Object& safeArea = Node(Backdrop(stage.screens, "SlimeSelectPanel"), "SafeArea");
    safeArea.Add<ResizeBySafeAreaTop>(true, false);
    BuildPages(safeArea);
    BuildBar(safeArea);
    BuildHeader(safeArea);
    // "GameName" is looked up in the finished tree, so BuildHeader has to run before this.
    Housekeeping::Instance().Add(stage.infoBar.DeepChild("Energy"), Housekeeping::Rule::Displaces,
                                 safeArea.DeepChild("GameName"));
    BuildGalleryDialogs(stage.dialogs);

    // The lists show copies of the create and quest controls, whose originals stand here out of sight.
    SlimeGallery::Templates templates = GalleryTemplates();
    Object& originals = Hidden(Node(safeArea, "GalleryTemplates"));
    // Both copies are made before `templates` is moved into SlimeGallery; after the move its
    // contents can't be relied on.
    Instantiate(templates.createButton, originals);
    Instantiate(templates.listQuestButton, originals);
    stage.managers.Add<SlimeGallery>(std::move(templates));
}

}  // namespace quelmora
