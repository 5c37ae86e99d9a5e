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

Placement CellPlace(int column) { return Top(column == 0 ? -152 : 152, 6, CELL_SIZE.x, CELL_SIZE.y); }

Placement PicturePlace() { return Fill(10, 10, 10, 66); }

Object& Caption(Object& tile, std::string text) { return Label(tile, "Name", BottomBar(8, 54, 14), std::move(text)); }

void AddShopMarks(Object& cell, const Handle<GallerySlimeItem>& item) {
    Object& locked = Hidden(Shape(cell, "LockedPanel", PicturePlace(), Theme::SCRIM, 24));
    Icon(Clickable(locked, [item] { GalleryShop::CheckPrice(item->Element()); }), "Lock", Sized(80, 80), "lock", WHITE);
    Hidden(Clickable(Node(cell, "AvailablePanel", PicturePlace()),
                     [item] { GalleryShop::OnAvailableSlimeClick(item->Element()); }));
    CaptionOf(Hidden(Badge(cell, "PriceLabel", Bottom(0, 76, 170, 52), Flavors::GOLD, COIN_ART, "0")))
        .GetObject()
        .name = "PriceText";
    Hidden(Badge(cell, "NewPanel", TopLeft(-4, -4, 96, 44), Flavors::PINK, "", "NEW"));
}

void AddCell(Object& row, int column, const SlimeCaptions& captions) {
    Object& cell = Card(row, "Cell", CellPlace(column), WHITE);
    cell.Add<CanvasGroup>();
    const Handle item = cell.Add<GallerySlimeItem>(captions);
    Clickable(cell, [item] { SlimeGallery::OnBeforeChangeSlime(item->Element()); });

    Shape(cell, "Picture", PicturePlace(), WHITE, 24).Get<Image>().cropsToFill = true;
    JarHolder(cell, "CanisterHolder", BottomRight(4, 54, 90, 108));
    Caption(cell, "");
    AddShopMarks(cell, item);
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
    Shape(tile, "Ground", PicturePlace(), flavor.top, 24).Get<Image>().bottomTint = Lerp(flavor.bottom, WHITE, 0.5f);
    Bob(Picture(tile, "Art", Top(0, 24, 220, 180), art), 5);
    Caption(tile, std::move(caption));
    return tile;
}

Object& CreateControl(Object& list) {
    Object& control = Node(list, "CreateControl", TopBar(0, 0));
    Object& create = Tile(control, "CreateButton", 0, Flavors::YES, "gallery/mixing_bowl", "Make a slime",
                          [] { SlimeCreator::Instance().OnCreateStart(); });
    Pulse(Badge(create, "Plus", TopLeft(-4, -4, 68, 68), Flavors::GOLD, "plus", ""), 1.12f);
    Tile(control, "Invitation", 1, Flavors::PINK, "brand/mascot", "Squish one now",
         [] { SlimeGallery::Instance().ChangeGroup(GalleryGroup::Premade); });
    return control;
}

Object& QuestControl(Object& list) {
    Object& control = Node(list, "QuestControl", TopBar(0, 0));
    Object& play = Tile(control, "ListQuestButton", 0, Flavors::GOLD, "gallery/quest_map", "Play a quest",
                        [] { QuestManager::Instance().OnPlayFromGallery(); });
    Pulse(Badge(play, "Play", TopLeft(-4, -4, 68, 68), Flavors::YES, "play", ""), 1.12f);
    Object& note = Shape(control, "Invitation", CellPlace(1), WHITE.WithAlpha(0.5f), Theme::CARD_RADIUS);
    Label(note, "Text", Fill(24), "Rebuild the slimes that Tolli shows you, and keep them here!");
    return control;
}

}  // namespace

Template SlimeRowTemplate() {
    return [captions = SlimeCaptions()](Object& list) -> Object& {
        Object& row = Node(list, "SlimeRow", TopBar(0, SLIME_ROW_HEIGHT));
        row.Add<CanvasGroup>();
        AddCell(row, 0, captions);
        AddCell(row, 1, captions);
        row.Add<GallerySlimeRow>();
        return row;
    };
}

SlimeGallery::Templates GalleryTemplates() { return {SectionHeader, CreateControl, QuestControl}; }

}  // namespace quelmora
