#include "collection/gallery/gallery_slime_item.h"

#include <cctype>

#include "core/catalogue/create_data.h"
#include "core/economy/economics.h"
#include "core/record/slime_data.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "slime/slime_directory.h"
#include "widgets/jars/canister_holder.h"

namespace quelmora {

namespace {

/// A gift may come in a jar that this version lacks, which is no error in a list.
std::string_view KnownJar(std::string_view canisterID) {
    return CreateData::Instance().GetCanisterById(canisterID) ? canisterID : DEFAULT_CANISTER;
}

}  // namespace

// A built-in slime has no label, so "snow-day" shows as "Snow Day".
std::string GallerySlimeItem::Caption() const {
    if (!elem.localizedLabel.empty()) return elem.localizedLabel;
    if (elem.isUser) return elem.isLocal ? "Homemade" : "A gift";
    if (const auto authored = captions.find(elem.name); authored != captions.end()) return authored->second;

    std::string caption;
    for (const unsigned char letter : elem.name) {
        const bool startsWord = caption.empty() || caption.back() == ' ';
        caption += static_cast<char>(!std::isalnum(letter) ? ' ' : startsWord ? std::toupper(letter) : letter);
    }
    return caption;
}

void GallerySlimeItem::Hide() { GetObject().Get<CanvasGroup>().Enable(false); }

void GallerySlimeItem::CopyParams(const SlimeUIElement& element) {
    elem = element;
    Object& cell = GetObject();
    cell.name = !elem.isUser ? elem.name : elem.label.empty() ? "UserSlime" : "Slime-" + elem.label;
    cell.Get<CanvasGroup>().Enable(true);

    const TexturePtr icon = SlimeDirectory::Instance().GetSlimeImage(elem.name);
    cell.DeepChild<Image>("Picture").texture = icon;
    cell.DeepChild("Picture").SetActive(icon != nullptr);
    cell.DeepChild<Text>("Name").text = Caption();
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
