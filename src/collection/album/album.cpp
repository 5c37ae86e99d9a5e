/*
 * Fills the gallery's Album list with the cards of one sub-tab and glides to a wanted card. Open
 * stores the choice, marks the sub-tab and calls Rebuild, which clears the list and adds a header
 * and rows from the catalogue. A change of costs calls Rebuild alone. ScrollToAlbumCard opens the
 * right sub-tab if need be, then waits before it looks the card up among the rows kept from the
 * last Rebuild.
 */
#include "collection/album/album.h"

#include <algorithm>

#include "collection/gallery/slime_gallery.h"
#include "core/catalogue/create_data.h"
#include "engine/ui/controls/scroll_view.h"
#include "platform/platform.h"
#include "platform/settings_store.h"
#include "shell/dialogs/panel_move.h"
#include "widgets/lists/fast_scroller.h"

namespace quelmora {

namespace {

constexpr std::string_view SUB_TAB_KEY = "Gallaa";
constexpr float WAIT_BEFORE_GLIDE = 0.5f;
constexpr float SHORTEST_GLIDE = 0.4f;
constexpr float LONGEST_GLIDE = 0.6f;

/// Where the paged view expects the Album tab in its page.
constexpr Vec3 ALBUM_PLACE{-967.3f, 0, 0};

FastScroller& List() { return SlimeGallery::Instance().ListOf(GalleryGroup::Album); }

ScrollView& View() { return SlimeGallery::Instance().Tab(GalleryGroup::Album).Get<ScrollView>(); }

}  // namespace

void Album::OnStart() {
    CreateAlbum();
    costsChanged = CreateData::Instance().costsChanged.Subscribe([this] { Rebuild(); });
}

// Whatever is neither a proto nor a child counts as a color.
Album::SubTab Album::SubTabOf(const CreateElement& element) {
    if (element.Type() == CreateElement::ElemType::proto) return SubTab::SlimeTypes;
    return element.Type() == CreateElement::ElemType::child ? SubTab::Decorations : SubTab::SlimeColors;
}

void Album::ImagesSet(int index) {
    for (int i = 0; i < subTabs->ChildCount(); ++i) subTabs->ChildAt(i).DeepChild("Selected").SetActive(i == index);
}

void Album::Open(SubTab subTab) {
    current = subTab;
    const int number = static_cast<int>(subTab);
    Settings().SetInt(SUB_TAB_KEY, number);
    // The stored numbers start at 1 and the children at 0, so Decorations, number 2, marks child
    // 1.
    ImagesSet(number - 1);
    if (subTab == SubTab::SlimeTypes) SlimeGallery::Instance().Tab(GalleryGroup::Album).localPosition = ALBUM_PLACE;

    Rebuild();
    // Movement left over from the previous sub-tab would otherwise carry the new list away from
    // its top.
    View().StopMovement();
    View().Content().SetAnchoredPosition({0, 0});
}

// The list stays where it is scrolled to.
void Album::Rebuild() {
    CreateData& catalogue = CreateData::Instance();
    List().Clear();
    switch (current) {
        case SubTab::SlimeTypes: return AddAlbumCategory("Slime Types", DealCardRows<CardRowData>(catalogue.protos));
        case SubTab::Decorations: return AddAlbumCategory("Decorations", DealCardRows<CardRowData>(catalogue.decos));
        case SubTab::SlimeColors:
            return AddAlbumCategory("Slime Colors", DealCardRows<CardRowData>(catalogue.protoColors));
    }
}

void Album::AddAlbumCategory(std::string title, std::vector<std::shared_ptr<CardRowData>> cardRows) {
    FastScroller& list = List();
    list.AddStaticItem(header).DeepChild<Text>("Title").text = std::move(title);
    rows = std::move(cardRows);
    for (const auto& row : rows) list.AddDynamicItem(row);
}

// Compares addresses, so `element` must be the very object that the catalogue's cards point to.
// The result is for use before the next Rebuild, which replaces the rows.
const CardRowData* Album::RowOf(const CreateElement& element) const {
    const auto row =
        std::ranges::find_if(rows, [&](const auto& each) { return std::ranges::count(each->cards, &element) > 0; });
    return row == rows.end() ? nullptr : row->get();
}

void Album::ScrollToAlbumCard(const CreateElement& element) {
    SlimeGallery::Instance().ChangeGroup(GalleryGroup::Album);
    if (SubTabOf(element) != current) Open(SubTabOf(element));
    StartRoutine(GlideToRow(&element));
}

Routine Album::GlideToRow(const CreateElement* element) {
    co_await Seconds{WAIT_BEFORE_GLIDE};
    co_await Frames{2};
    // Looked up only after the waits, since a rebuild during them makes new rows.
    const CardRowData* row = RowOf(*element);
    if (!row) co_return;  // the player has chosen another sub-tab

    ScrollView& view = View();
    UiRect& content = view.Content();
    const Vec2 start = content.AnchoredPosition();
    // The furthest the list can scroll: content of 2000 in a viewport of 800 gives 1200, so a row
    // at 1500 is reached by stopping at 1200. Content shorter than the viewport gives 0.
    const float end = std::max(content.Size().y - view.Viewport().Size().y, 0.0f);
    const Vec2 target{start.x, std::min(-List().GetItemPosition(*row).y, end)};
    // The glide's length as a part of the content's height sets its duration. A share of 0.9 takes
    // 0.54 s, and anything up to two thirds takes the shortest time, 0.4 s.
    const float share = glm::distance(start, target) / content.Size().y;
    co_await MoveRectTransformToAnchoredPos(
        content, target, std::clamp(share * LONGEST_GLIDE, SHORTEST_GLIDE, LONGEST_GLIDE), view, Ease::SineOut);
}

}  // namespace quelmora
