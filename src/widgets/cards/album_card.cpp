/*
 * Shows one catalogue element or a number of coins on a card, and handles the clicks on it. With
 * an element, `createElement` is set and OnUpdate redraws the card when the element reports a
 * change; for coins it is null, and OnUpdate, Zoom and UnlockItemHere do nothing. OnAttach has to
 * come before the methods that draw, since they write to the parts it finds. Buying ends in
 * UnlockYesBtnAction, which takes the coins and stores the item as bought.
 */
#include "widgets/cards/album_card.h"

#include <algorithm>
#include <array>

#include "core/catalogue/create_data.h"
#include "core/economy/economics.h"
#include "core/usage/analytics.h"
#include "core/util/text.h"
#include "engine/assets/assets.h"
#include "engine/scene/object.h"
#include "engine/ui/ui_rect.h"
#include "platform/platform.h"
#include "platform/settings_store.h"
#include "shell/dialogs/coin_dialogs.h"
#include "shell/dialogs/toast.h"
#include "shell/sound/audio_manager.h"

namespace quelmora {

namespace {

using ElemType = CreateElement::ElemType;

// The highest cost of each tier but the last: 0 is tier 0, 1 to 1000 tier 1, 1001 to 3000 tier 2,
// and anything above is tier 3.
constexpr std::array TIER_MAX_COST{0, 1000, 3000};

}  // namespace

// Not on creation: a card is given its element while it is still hidden.
void AlbumCard::OnAttach() {
    Object& card = GetObject();
    canvasGroup = card.Get<CanvasGroup>();
    button = card.Get<Button>();
    cardTransformAnim = card.DeepChild<Animator>("CardTransform");
    assetName = card.DeepChild<Text>("AssetName");
    assetImage = card.DeepChild<Image>("AssetImage");
    colorBottle = card.DeepChild<Image>("ColorBottle");
    headerBg = card.DeepChild<Image>("HeaderBG");
    cardOverlay = card.DeepChild("CardOverlay");
    glowAfterGacha = card.DeepChild("GlowAfterGacha");
    lockImages = card.DeepChild("LockImages");
    button->pressedChanged.Connect([animator = cardTransformAnim](bool isDown) { animator->SetBool("Down", isDown); });
}

void AlbumCard::OnUpdate() {
    if (createElement && createElement->IsDirty(dirtyCode)) Refresh();
}

void AlbumCard::Set(CreateElement& element) {
    // A plain pointer: the element has to stay alive for as long as the card shows it.
    createElement = &element;
    coinsCount = 0;
    Show();
    Refresh();
}

void AlbumCard::SetCoins(int count) {
    createElement = nullptr;
    coinsCount = count;
    assetName->text = std::to_string(count);
    ShowKind("Coins", look.coinsHeaderColor, look.coinIcon);
    GetObject().DeepChild<Image>("TierImage").texture = look.tierIcons.at(0);
    glowAfterGacha->SetActive(false);
    // With no element this restores the unlocked look, which an earlier locked element may have
    // changed.
    UpdateByLock();
    Show();
}

void AlbumCard::Unset() {
    createElement = nullptr;
    coinsCount = 0;
    Hide();
}

void AlbumCard::Refresh() {
    assetName->text = GameUtils::ClearNewlines(createElement->buttonLabel);
    ShowElementKind();
    ShowTier(createElement->cost);
    if (cardTransformAnim->IsRunning()) {
        cardTransformAnim->SetTrigger(createElement->IsFirstTimeVisible() ? "Appear" : "Init");
        cardTransformAnim->Advance(0);
    }
    glowAfterGacha->SetActive(createElement->IsNew());
    // Must follow ShowElementKind, which sets the header's colour for the kind: a lock paints over
    // that colour, and UpdateByLock doesn't bring it back when the lock is gone.
    UpdateByLock();
    dirtyCode = createElement->GetDirtyCode();
}

void AlbumCard::ShowKind(std::string title, Color headerColor, TexturePtr picture) {
    GetObject().DeepChild<Text>("AssetTypeTitle").text = std::move(title);
    headerBg->color = headerColor;
    assetImage->texture = std::move(picture);
    // Hidden for every kind; ShowElementKind shows it again afterwards for a colour.
    colorBottle->GetObject().SetActive(false);
}

void AlbumCard::ShowElementKind() {
    if (const auto* color = dynamic_cast<const CreateElementColor*>(createElement)) {
        ShowKind("Slime Color", look.colorHeaderColor, look.emptyBottle);
        colorBottle->color = color->buttonColor;
        colorBottle->GetObject().SetActive(true);
        return;
    }
    const bool isBase = createElement->Type() == ElemType::proto;
    ShowKind(isBase ? "Slime" : "Decoration", isBase ? look.protoHeaderColor : look.decoHeaderColor,
             Assets::Instance().LoadTexture(createElement->buttonImage));
}

// A tier without an icon keeps the one shown.
void AlbumCard::ShowTier(int cost) {
    const auto tier = static_cast<std::size_t>(std::ranges::lower_bound(TIER_MAX_COST, cost) - TIER_MAX_COST.begin());
    if (tier < look.tierIcons.size()) GetObject().DeepChild<Image>("TierImage").texture = look.tierIcons[tier];
}

void AlbumCard::UpdateByLock() {
    const bool isLocked = createElement && createElement->IsLockedInAlbum();
    if (isLocked) headerBg->color = look.lockedHeaderColor;
    assetImage->color = isLocked ? look.grayedImageColor : WHITE;
    cardOverlay->SetActive(isLocked);
}

// Puts a price on the card, and Unlocked undoes it. Neither touches the grey look from
// UpdateByLock, which follows the album's own lock.
void AlbumCard::Locked(int cost) {
    button->interactable = false;
    PlaceArt(look.pricedArtScale, look.pricedArtLift);
    lockImages->SetActive(true);
    lockImages->DeepChild<Text>("CostText").text = std::to_string(cost);
}

void AlbumCard::Unlocked() {
    button->interactable = true;
    PlaceArt(1, 0);
    lockImages->SetActive(false);
}

void AlbumCard::PlaceArt(float scale, float lift) {
    // The parent is scaled and lifted, so whatever else hangs under it goes along with the
    // picture.
    Object& art = *assetImage->GetObject().Parent();
    art.localScale = Vec3(scale, scale, 1);
    art.Get<UiRect>().SetAnchoredPosition({0, lift});
}

void AlbumCard::Zoom() {
    if (!createElement) return;
    if (createElement->IsLockedInAlbum()) {
        Toast::Instance().ShowNotification("Get new items by opening packs", false, look.envelopeIcon);
        cardTransformAnim->SetTrigger("Click");
        Report("AlbumCardLockedClick");
        return;
    }
    // Cleared before the handler runs, which thus meets an element already marked as seen. A
    // locked element has returned above and keeps its mark.
    createElement->SetNew(false);
    if (mode == Mode::Create) {
        handlers.create(*createElement);
    } else {
        handlers.zoom(*this);
    }
}

void AlbumCard::UnlockItemHere() {
    if (!createElement) return;
    // Coins equal to the cost are enough. Nothing is spent here; the panel is just opened with the
    // name and the price.
    if (Economics::Coins() < createElement->cost) {
        CoinDialogs::Instance().NotCoinOpen();
    } else {
        CoinDialogs::Instance().BuyPanelOpen(createElement->name, createElement->cost);
    }
}

void AlbumCard::UnlockYesBtnAction(const std::string& name, int cost) {
    // The setting under the item's name holds what is still to pay: without an entry that is the
    // cost, and 0 means bought. A repeated confirmation thus charges nothing, and an item of cost
    // 0 without an entry counts as bought.
    const bool isBought = Settings().GetInt(name, cost) == 0;
    if (isBought) return;
    if (!Economics::TrySpend(cost)) return CoinDialogs::Instance().NotCoinOpen();
    Settings().SetInt(name, 0);
    Settings().Save();
    PlaySound("BuyDIYElement");
    CreateData::Instance().UnlockElement();
}

void AlbumCard::Report(std::string_view event) const {
    // Needs an element on the card; Zoom has checked for one before it reports.
    AnalyticsEvent(event, {{"type", ToString(createElement->Type())}, {"name", createElement->name}});
}

}  // namespace quelmora
