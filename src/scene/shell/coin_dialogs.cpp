/*
 * Builds the dialogs about spending coins: one that confirms a purchase and two alike for when the
 * coins fall short. The purchase answers go to CoinDialogs, which is added after the dialogs and
 * is therefore looked up at the click. The advert goes to AdsController.
 */
#include "scene/shell/shell_scene.h"

#include "scene/kit/kit.h"
#include "shell/adverts/ads_controller.h"
#include "shell/dialogs/coin_dialogs.h"

namespace quelmora {

namespace {

void BuildBuyConfirmation(Object& dialogs) {
    Object& panel = Dialog(dialogs, "WantTobuyPanel", {540, 440}, "Unlock");
    Label(BodyOf(panel), "Message", TopBar(10, 80), "Buy this card with coins?", Theme::HEADING_TEXT);
    // The badge's caption is renamed so that the price can be found and set; "0" stands there
    // until then.
    CaptionOf(Badge(BodyOf(panel), "Price", Bottom(0, 30, 240, 84), Flavors::GOLD, COIN_ART, "0")).GetObject().name =
        "PriceText";
    ClosesDialog(DialogAnswers(
        panel, {"NoButton", Flavors::NO, "close", "No", [] { CoinDialogs::Instance().BuyPanelClose(); }},
        {"YesButton", Flavors::YES, "check", "Buy", [] { CoinDialogs::Instance().BuyPanelYesAction(); }}));
}

}  // namespace

// The name is a parameter because the same dialog is built more than once, and each copy is told
// apart by its name alone.
Object& NotEnoughCoinsDialog(Object& dialogs, std::string name) {
    Object& panel = Dialog(dialogs, std::move(name), {560, 560}, "Not enough coins");
    Bob(Picture(BodyOf(panel), "Coin", Top(0, 14, 140, 140), COIN_ART), 6);
    Label(BodyOf(panel), "Message", Fill(0, 170, 0, 10),
          "Earn more by squishing, making slimes and solving quests, or watch a short advert.");
    // OK just hides this copy and involves no manager. The "+200" is plain text: no sum is passed
    // to ShowRewardVideo, so a change to the reward has to be made here as well.
    ClosesDialog(DialogAnswers(
        panel, {"OkButton", Flavors::PLAIN, "check", "OK", Hides(panel)},
        {"WatchAdButton", Flavors::GOLD, "video", "+200", [] { AdsController::Instance().ShowRewardVideo(); }}));
    return panel;
}

void BuildCoinDialogs(const Stage& stage) {
    BuildBuyConfirmation(stage.dialogs);
    NotEnoughCoinsDialog(stage.dialogs, "NotEnoughCoin");
    // A second, separate copy with its own name. Changes to the shared builder reach both.
    NotEnoughCoinsDialog(stage.dialogs, "notEnoughgalleryPanel");
    stage.managers.Add<CoinDialogs>();
}

}  // namespace quelmora
