/*
 * Sells one capsule for coins. Showing the offer writes the price on this panel and on the
 * out-of-money one; a purchase spends the coins, raises the capsule count and starts a routine
 * that brings up the chest after a short pause. The flag waitingForOpenPanel is set while that
 * routine runs: it blocks a second purchase, and it stops the per-frame check from closing the
 * panel as soon as the new capsule is counted.
 */
#include "collection/capsules/gacha_buy_panel.h"

#include "collection/capsules/gacha_manager.h"
#include "collection/capsules/gacha_open_panel.h"
#include "core/catalogue/create_data.h"
#include "core/economy/economics.h"
#include "core/usage/analytics.h"
#include "core/util/developer_keys.h"
#include "engine/scene/scope_exit.h"
#include "shell/dialogs/busy_panel.h"
#include "shell/dialogs/toast.h"
#include "shell/hints/finger_panel.h"
#include "shell/sound/audio_manager.h"

namespace quelmora {

namespace {

constexpr float HINT_DELAY = 2;
constexpr float PAUSE_AFTER_PURCHASE = 0.7f;

}  // namespace

void GachaBuyPanel::OnCreate() {
    GetObject().DeepChild("DebugReset").SetActive(DeveloperSwitches::IsOn(&DeveloperSwitches::debugResetCoins));
}

void GachaBuyPanel::Show() {
    if (!CreateData::Instance().AnythingLeftInAlbum()) {
        Toast::Instance().ShowNotificationRichText(
            "<size=30>You've unlocked all the cards!</size><br><size=24>\nMore cards coming soon.</size>");
        return;
    }
    waitingForOpenPanel = false;
    GetObject().SetActive(true);
    const int price = Economics::Instance().gachaPrice;
    for (Object* panel : {&GetObject(), &*noMoneyForGacha})
        panel->DeepChild<Text>("GachaPrice").text = Economics::FormatCredit(price);
    // The condition includes having enough coins, so the finger isn't sent to a button that would
    // only bring up the out-of-money panel.
    if (GachaManager::IsFirstGachaBuyAvailable())
        FingerPanel::Instance().Point(GetObject().DeepChild("BuyButton"), HINT_DELAY, false);
    AnalyticsEvent("GachaOffer", {{"affordable", Economics::Coins() >= price}});
}

void GachaBuyPanel::OnUpdate() {
    if (waitingForOpenPanel) return;
    // The free capsule can fall due while the offer is up; the offer then closes by itself.
    if (GachaManager::GachaCount() > 0) {
        Hide();
    } else if (GameUtils::IsEditorKeyDown(Key::LeftShift)) {
        Buy(0);
    }
}

void GachaBuyPanel::Buy() {
    FingerPanel::Instance().Hide();
    Buy(Economics::Instance().gachaPrice);
}

void GachaBuyPanel::Buy(int price) {
    if (waitingForOpenPanel) return;
    // The coins go first, so a payment that fails leaves the capsule count untouched.
    if (!Economics::TrySpend(price)) {
        Hide();
        noMoneyForGacha->SetActive(true);
        return;
    }
    PlaySound("BuyDIYElement");
    GachaManager::BuyGacha();
    StartRoutine(HandOverToOpenPanel());
}

Routine GachaBuyPanel::HandOverToOpenPanel() {
    waitingForOpenPanel = true;
    // Clears the flag however the routine ends; left set, it would block further purchases until
    // the next Show.
    const ScopeExit handedOver{[this] { waitingForOpenPanel = false; }};
    BusyCover cover;
    co_await Seconds{PAUSE_AFTER_PURCHASE};
    // When a link or a notification has taken the screen meanwhile, the capsule waits in the widget.
    if (GetObject().IsShown()) GachaOpenPanel::Instance().Show(GachaManager::BOUGHT_SOURCE);
    cover.Lift();
    Hide();
}

}  // namespace quelmora
