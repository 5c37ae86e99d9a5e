/*
 * Builds the objects that the slime gallery's list is made of: rows of two slime cells, section
 * headings, and the tiles that start making a slime or playing a quest. The two functions outside
 * the unnamed namespace hand out builders rather than finished objects, so each call of a builder
 * adds a fresh set to the list it is given. Cells are built blank, with empty pictures and
 * captions, and with their lock, price, new, gift and delete marks hidden. Clicks on a cell go
 * through its GallerySlimeItem, which is asked for its element at that moment.
 */
#include "scene/collection/gallery_cells.h"

#include "collection/gallery/gallery_shop.h"
#include "collection/gallery/gallery_slime_row.h"
#include "creation/slime_creator.h"
#include "engine/ui/canvas_group.h"
#include "quests/quest_manager.h"
#include "scene/kit/kit.h"
#include "scene/widgets/jars.h"
#include "shell/dialogs/delete_dialog.h"

namespace quelmora {

namespace {

constexpr Vec2 CELL_SIZE{288, 284};
constexpr float LABEL_HEIGHT = 56;  ///< what a label takes from the bottom of the picture

// The columns mirror each other about the middle: their centres are 304 apart and a cell is 288
// wide, so 16 stay free between them. A column other than 0 lands on the right.
Placement CellPlace(int column) { return Top(column == 0 ? -152 : 152, 6, CELL_SIZE.x, CELL_SIZE.y); }

Placement PicturePlace() { return Fill(10); }

// The caption takes the strip from 8 to 62 above the tile's bottom, so it fits below a picture
// that ends at 66.
Object& Caption(Object& tile, std::string text) { return Label(tile, "Name", BottomBar(8, 54, 14), std::move(text)); }

// Both panels cover the same area as the picture. The handlers hold the item and not its element,
// so they act on the slime the item stands for when clicked, not the one it had when the cell was
// built.
void AddShopMarks(Object& window, const Handle<GallerySlimeItem>& item) {
    Object& locked = Hidden(Shape(window, "LockedPanel", PicturePlace(), Theme::SCRIM, 24));
    Icon(Clickable(locked, [item] { GalleryShop::CheckPrice(item->Element()); }), "Lock", Sized(80, 80), "lock", WHITE);
    Hidden(Clickable(Node(window, "AvailablePanel", PicturePlace()),
                     [item] { GalleryShop::OnAvailableSlimeClick(item->Element()); }));
    // The new name goes to the badge's caption, while the badge itself stays "PriceLabel", so the
    // text and the whole mark can each be found by name.
    CaptionOf(Hidden(Badge(window, "PriceLabel", Bottom(0, 20, 170, 52), Flavors::GOLD, COIN_ART, "0")))
        .GetObject()
        .name = "PriceText";
}

/// The picture fills the cell, and gives up its bottom to the slime's label when it has one.
void AddCell(Object& row, int column) {
    Object& cell = Card(row, "Cell", CellPlace(column), WHITE);
    cell.Add<CanvasGroup>();
    const Handle item = cell.Add<GallerySlimeItem>(LABEL_HEIGHT);
    Clickable(cell, [item] { SlimeGallery::OnBeforeChangeSlime(item->Element()); });

    Object& window = Node(cell, "Window", Fill());
    Shape(window, "Picture", PicturePlace(), WHITE, 24).Get<Image>().cropsToFill = true;
    JarHolder(window, "CanisterHolder", BottomRight(4, 2, 90, 108));
    AddShopMarks(window, item);
    // The bar is 66 high: the 56 that a label takes from the picture, and the margin of 10 that
    // PicturePlace leaves below it.
    Caption(Node(cell, "Label", BottomBar(0, LABEL_HEIGHT + 10)), "");
    Hidden(Badge(cell, "NewPanel", TopLeft(-4, -4, 96, 44), Flavors::PINK, "", "NEW"));
    Hidden(Badge(cell, "GiftIndicator", TopLeft(-4, -4, 64, 64), Flavors::PINK, "gift", ""));
    Hidden(RoundButton(cell, "DeleteButton", TopRight(-6, -6, 76, 76), Flavors::PLAIN, "trash",
                       [item] { DeleteDialog::Instance().OnDeleteSlimeClick(item->Element()); }));
}

Object& SectionHeader(Object& list) {
    Object& header = Node(list, "SectionHeader", TopBar(0, 84));
    Object& line = Node(header, "Line", Center(0, -2, 592, 72));
    Picture(line, "Icon", Left(0, 0, 72, 72));
    Label(line, "Title", Fill(84, 0, 0, 0), "", Theme::HEADING_TEXT, Theme::PLUM, TextAlign::Left);
    return header;
}

/// A cell that leads somewhere, with a picture on a coloured ground.
Object& Tile(Object& parent, std::string name, int column, const Flavor& flavor, std::string_view art,
             std::string caption, ClickHandler onClick) {
    Object& tile = Clickable(Card(parent, std::move(name), CellPlace(column), WHITE), std::move(onClick));
    // The ground stops 66 above the tile's bottom, which matches the height of a slime cell's
    // label, so tiles and labelled cells line up.
    Shape(tile, "Ground", Fill(10, 10, 10, LABEL_HEIGHT + 10), flavor.top, 24).Get<Image>().bottomTint =
        Lerp(flavor.bottom, WHITE, 0.5f);
    Bob(Picture(tile, "Art", Top(0, 24, 220, 180), art), 5);
    Caption(tile, std::move(caption));
    return tile;
}

/// Words in the second cell that say what the section is for, while it has no slimes.
void Invitation(Object& control, std::string text) {
    Object& note = Shape(control, "Invitation", CellPlace(1), WHITE.WithAlpha(0.5f), Theme::CARD_RADIUS);
    Label(note, "Text", Fill(24), std::move(text));
}

Object& CreateControl(Object& list) {
    // The bar has no height of its own; the tile and the invitation bring their sizes from
    // CellPlace and hang down from its top edge.
    Object& control = Node(list, "CreateControl", TopBar(0, 0));
    Object& create = Tile(control, "CreateButton", 0, Flavors::YES, "gallery/mixing_bowl", "Make a slime",
                          [] { SlimeCreator::Instance().OnCreateStart(); });
    Pulse(Badge(create, "Plus", TopLeft(-4, -4, 68, 68), Flavors::GOLD, "plus", ""), 1.12f);
    Invitation(control, "Mix slimes of your very own, and keep them here!");
    return control;
}

Object& QuestControl(Object& list) {
    Object& control = Node(list, "QuestControl", TopBar(0, 0));
    Object& play = Tile(control, "ListQuestButton", 0, Flavors::GOLD, "gallery/quest_map", "Play a quest",
                        [] { QuestManager::Instance().OnPlayFromGallery(); });
    Pulse(Badge(play, "Play", TopLeft(-4, -4, 68, 68), Flavors::YES, "play", ""), 1.12f);
    Invitation(control, "Rebuild the slimes that Tolli shows you, and keep them here!");
    return control;
}

}  // namespace

Template SlimeRowTemplate() {
    return [](Object& list) -> Object& {
        Object& row = Node(list, "SlimeRow", TopBar(0, SLIME_ROW_HEIGHT));
        row.Add<CanvasGroup>();
        AddCell(row, 0);
        AddCell(row, 1);
        // Goes on last, when both cells and their items are already in the row.
        row.Add<GallerySlimeRow>();
        return row;
    };
}

// These are matched by position, so the heading, the create control and the quest control must
// keep this order.
SlimeGallery::Templates GalleryTemplates() { return {SectionHeader, CreateControl, QuestControl}; }

}  // namespace quelmora
