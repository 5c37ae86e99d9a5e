/*
 * Opens and closes the coin dialogs and carries out their answers. An album purchase is only
 * remembered here and announced through a signal, while a gallery purchase takes its price and
 * name from the settings and pays at once.
 */
#include "shell/dialogs/coin_dialogs.h"

#include "core/economy/economics.h"
#include "core/util/interface.h"
#include "engine/ui/text.h"
#include "platform/platform.h"
#include "platform/settings_store.h"
#include "shell/sound/audio_manager.h"

namespace quelmora {

namespace {

constexpr int ADVERT_REWARD = 200;

void Show(std::string_view dialog, bool isShown) { GameUtils::FindInCanvas(dialog).SetActive(isShown); }

}  // namespace

void CoinDialogs::BuyPanelOpen(std::string name, int cost) {
    eleName = std::move(name);
    eleCost = cost;
    GameUtils::FindInCanvas("WantTobuyPanel").DeepChild<Text>("PriceText").text = Economics::FormatCredit(cost);
    Show("WantTobuyPanel", true);
}

void CoinDialogs::BuyPanelClose() { Show("WantTobuyPanel", false); }

void CoinDialogs::BuyPanelYesAction() {
    BuyPanelClose();
    // The exchange empties the name, so a second Yes emits nothing until BuyPanelOpen sets
    // another.
    if (!eleName.empty()) elementPurchaseConfirmed.Emit(std::exchange(eleName, {}), eleCost);
}

void CoinDialogs::NotCoinOpen() { Show("NotEnoughCoin", true); }

void CoinDialogs::LessAmountForGallery() {
    // When the price can't be paid, the slime's purchase entry stays untouched.
    if (!Economics::TrySpend(Settings().GetInt("elementCost"))) return;
    Settings().SetInt("SlimePurchase-" + Settings().GetString("Ename"), 0);
}

void CoinDialogs::AfterAdsAddExtraCoin() {
    AudioManager::Instance().PlayBtnClick();
    Settings().AddInt(Economics::COINS_KEY, ADVERT_REWARD);
    Show("NotEnoughCoin", false);
    Show("notEnoughgalleryPanel", false);
}

}  // namespace quelmora
