/*
 * Fills a gallery cell from one slime entry, or blanks the cell when there is none. CopyParams
 * keeps its own copy of the entry and sets the child objects from that copy, so a cell reused for
 * another slime carries nothing over. Hide only disables the canvas group, which the next
 * CopyParams enables again.
 */
#include "collection/gallery/gallery_slime_item.h"

#include "core/catalogue/create_data.h"
#include "core/economy/economics.h"
#include "core/record/slime_data.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "slime/slime_directory.h"
#include "widgets/jars/canister_holder.h"

namespace quelmora {

namespace {

/// A gift may come in a jar that this version lacks, which is no error in a list.
std::string_view KnownJar(std::string_view canisterID) {
    // The view may point into the argument's characters, so it must not outlive them.
    return CreateData::Instance().GetCanisterById(canisterID) ? canisterID : DEFAULT_CANISTER;
}

}  // namespace

void GallerySlimeItem::Hide() { GetObject().Get<CanvasGroup>().Enable(false); }

void GallerySlimeItem::CopyParams(const SlimeUIElement& element) {
    elem = element;
    Object& cell = GetObject();
    // A built-in "snow-day" keeps that name, a player's slime labelled "Goo" becomes "Slime-Goo",
    // and one without a label "UserSlime".
    cell.name = !elem.isUser ? elem.name : elem.label.empty() ? "UserSlime" : "Slime-" + elem.label;
    cell.Get<CanvasGroup>().Enable(true);

    const TexturePtr icon = SlimeDirectory::Instance().GetSlimeImage(elem.name);
    cell.DeepChild<Image>("Picture").texture = icon;
    // A picture that can't be read arrives as null, and the image is then switched off.
    cell.DeepChild("Picture").SetActive(icon != nullptr);
    const bool hasLabel = !elem.localizedLabel.empty();
    cell.DeepChild<Text>("Name").text = elem.localizedLabel;
    cell.DeepChild("Label").SetActive(hasLabel);
    cell.DeepChild<UiRect>("Window").SetOffsets({0, hasLabel ? labelHeight : 0}, {0, 0});
    cell.DeepChild<CanisterHolder>("CanisterHolder").Set(icon, "", KnownJar(elem.canisterID));

    cell.DeepChild("DeleteButton").SetActive(elem.IsDeleteable());
    cell.DeepChild("GiftIndicator").SetActive(!elem.isLocal);
    cell.DeepChild("LockedPanel").SetActive(elem.IsBuyLockedVisible());
    cell.DeepChild("AvailablePanel").SetActive(elem.IsBuyAvailableVisible());
    cell.DeepChild("PriceLabel").SetActive(!elem.IsPurchased());
    cell.DeepChild<Text>("PriceText").text = Economics::FormatCredit(elem.Cost());
    cell.DeepChild("NewPanel").SetActive(elem.IsNew());
}

}  // namespace quelmora
