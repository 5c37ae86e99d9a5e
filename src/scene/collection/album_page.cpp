/*
 * Fits out the Album tab: the card rows of its list, a bar of three sub-tabs above it, and the
 * overlay that enlarges a card. The click handlers reach Album and AlbumCardZoom through
 * Instance() when tapped, so the widgets can be built before those components are added. Album
 * comes last and receives the sub-tab bar and the function that builds a list header.
 */
#include "scene/collection/album_page.h"

#include "collection/album/album.h"
#include "collection/album/album_card_zoom.h"
#include "engine/ui/ui_rect.h"
#include "scene/widgets/cards.h"
#include "shell/hints/modal_panel.h"
#include "widgets/lists/fast_scroller.h"

namespace quelmora {

namespace {

constexpr float SUB_TABS_TOP = 12;
// The gap above the bar, the bar's height and 10 units below it; the list gives up this much at
// its top.
constexpr float SUB_TABS_ROOM = SUB_TABS_TOP + Theme::TOUCH_SIZE + 10;
constexpr float ZOOM = 2.2f;

struct SubTabLook {
    const char* name;
    const char* icon;
    const char* caption;
    Flavor flavor;
    void (Album::*open)();
};

constexpr SubTabLook SUB_TABS[] = {
    {"SlimeTypesButton", "jar", "Slime Types", Flavors::YES, &Album::CreateAlbum},
    {"DecorationsButton", "star", "Decorations", Flavors::PINK, &Album::CreateAlbumDeco},
    {"SlimeColorsButton", "brush", "Slime Colors", Flavors::SKY, &Album::CreateAlbumColors},
};

Object& AddSubTabs(Object& page) {
    Object& bar = Node(page, "AlbumSubTabs", Top(0, SUB_TABS_TOP, 604, Theme::TOUCH_SIZE));
    for (const SubTabLook& look : SUB_TABS) {
        // The child count serves as the cell index, running 0, 1, 2 as buttons are added, so
        // another child in the bar would shift them.
        const Placement cell = Cell(bar.ChildCount(), std::size(SUB_TABS), 14);
        Object& button = Shape(bar, look.name, cell, WHITE.WithAlpha(0.55f), FULLY_ROUND);
        Badge(button, "Selected", Fill(), look.flavor, "", "");
        Icon(button, "Icon", Left(12, 0, 26, 26), look.icon);
        Label(button, "Caption", Fill(40, 0, 8, 0), look.caption, 23).Get<Text>().isBold = true;
        Clickable(button, [open = look.open] { (Album::Instance().*open)(); });
    }
    return bar;
}

Object& AlbumHeader(Object& list) {
    Object& header = Node(list, "AlbumHeader", TopBar(0, 52));
    Label(header, "Title", Sized(280, 52), "", Theme::HEADING_TEXT);
    // Mirrors the ornaments: on the right the sparkle ends at 164 and the rule runs from 176 to
    // 300.
    for (const float side : {-1.0f, 1.0f}) {
        Icon(header, "Sparkle", Center(side * 150, 0, 28, 28), "sparkle", Theme::GRAPE);
        Shape(header, "Rule", Center(side * 238, 0, 124, 4), Theme::GRAPE.WithAlpha(0.3f), FULLY_ROUND);
    }
    return header;
}

void BuildZoom(Object& overlays) {
    const auto zoomOut = [] { AlbumCardZoom::Instance().ZoomOut(); };
    Object& overlay = Hidden(Scrim(overlays, "AlbumCardZoom", Theme::SCRIM.WithAlpha(0.8f)));
    overlay.Add<ModalPanel>();
    overlay.Add<Button>().clicked.Connect(zoomOut);
    // The stand sets the card's place, while the scale enlarges the card alone.
    BuildAlbumCard(Node(overlay, "CardStand", Center(0, 110, 0, 0)), "Card").localScale = {ZOOM, ZOOM, 1};

    Object& buttons = Node(overlay, "MoreButtons", Center(0, -270, 420, 100));
    buttons.Add<CanvasGroup>();
    Pill(buttons, "CreateFromCardButton", Fill(), Flavors::YES, "bowl", "Make a slime",
         [] { AlbumCardZoom::Instance().CreateFromCard(); });
    Node(buttons, "FingerPos", Right(36, 0, 0, 0));
    RoundButton(buttons, "ZoomCloseButton", Center(0, -130, 84, 84), Flavors::NO, "close", zoomOut);
    overlay.Add<AlbumCardZoom>();
}

}  // namespace

void BuildAlbumPage(const Stage& stage) {
    Object& tab = stage.screens.DeepChild("Tab.Album");
    tab.DeepChild<FastScroller>("SlimeGrid")
        .SetRowTemplate(CardRowTemplate({.zoom = [](AlbumCard& card) { AlbumCardZoom::Instance().ZoomIn(card); }}),
                        CARD_ROW_HEIGHT);

    // The list moves down, so that the sub-tabs stay in reach while it scrolls.
    auto& frame = tab.Parent()->Get<UiRect>();
    // Lowering the top offset alone shortens the frame and leaves its bottom edge in place. The
    // bar goes into the frame's parent, as inside the frame it would move down too.
    frame.SetOffsets(frame.OffsetMin(), frame.OffsetMax() - Vec2(0, SUB_TABS_ROOM));
    Object& subTabs = AddSubTabs(*frame.GetObject().Parent());

    BuildZoom(stage.overlays);
    stage.managers.Add<Album>(subTabs, AlbumHeader);
}

}  // namespace quelmora
