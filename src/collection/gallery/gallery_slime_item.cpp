#include "collection/gallery/gallery_slime_item.h"

#include <algorithm>
#include <cctype>

#include "core/economy/economics.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "slime/slime_directory.h"

namespace quelmora {

namespace {

/// A built-in slime has no label, so "snow-day" shows as "Snow Day".
std::string CaptionOf(const SlimeUIElement& element) {
    if (element.isUser || !element.localizedLabel.empty()) return element.localizedLabel;
    std::string caption;
    for (const unsigned char letter : element.name) {
        const bool startsWord = caption.empty() || caption.back() == ' ';
        caption += static_cast<char>(!std::isalnum(letter) ? ' ' : startsWord ? std::toupper(letter) : letter);
    }
    return caption;
}

}  // namespace

void GallerySlimeItem::Hide() { GetObject().Get<CanvasGroup>().Enable(false); }

void GallerySlimeItem::CopyParams(const SlimeUIElement& element) {
    elem = element;
    Object& cell = GetObject();
    cell.name = !elem.isUser ? elem.name : elem.label.empty() ? "UserSlime" : "Slime-" + elem.label;
    cell.Get<CanvasGroup>().Enable(true);

    const TexturePtr icon = SlimeDirectory::Instance().GetSlimeImage(elem.name);
    cell.DeepChild<Image>("Picture").texture = icon;
    cell.DeepChild("Picture").SetActive(icon != nullptr);
    cell.DeepChild<Text>("Name").text = CaptionOf(elem);

    cell.DeepChild("DeleteButton").SetActive(elem.IsDeleteable());
    cell.DeepChild("GiftIndicator").SetActive(!elem.isLocal);
    cell.DeepChild("LockedPanel").SetActive(elem.IsBuyLockedVisible());
    cell.DeepChild("AvailablePanel").SetActive(elem.IsBuyAvailableVisible());
    cell.DeepChild("PriceLabel").SetActive(!elem.IsPurchased());
    cell.DeepChild<Text>("PriceText").text = Economics::FormatCredit(elem.Cost());
    cell.DeepChild("NewPanel").SetActive(elem.IsNew());
}

}  // namespace quelmora
