/*
 * Handles taps on gallery slimes and the ways to get one. An available slime is shown in a jar
 * with its price, and its buy button leads to a coin check that opens either the confirming panel
 * or the one for too few coins. The remaining handlers complete a purchase, refresh the screens
 * after it, or present the outcome of a video.
 */
#include "collection/gallery/gallery_shop.h"

#include "collection/gallery/slime_gallery.h"
#include "core/economy/economics.h"
#include "core/usage/analytics.h"
#include "core/util/developer_keys.h"
#include "core/util/interface.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "platform/platform.h"
#include "platform/settings_store.h"
#include "shell/dialogs/busy_panel.h"
#include "shell/dialogs/toast.h"
#include "shell/screens/screens.h"
#include "shell/screens/slime_switcher.h"
#include "shell/sound/audio_manager.h"
#include "widgets/jars/canister_holder.h"

namespace quelmora {

namespace {

// The jar is filled before the panel is switched on, so it doesn't come up with the slime shown
// before. The panel is returned for callers that have more to fill in.
Object& ShowWithJar(std::string_view panelName, const SlimeUIElement& entry) {
    Object& panel = GameUtils::FindInCanvas(panelName);
    panel.DeepChild<CanisterHolder>("CanisterHolder").Set(entry);
    panel.SetActive(true);
    return panel;
}

}  // namespace

void GalleryShop::OnAvailableSlimeClick(const SlimeUIElement& entry) {
    // In the editor, holding left control switches straight to the slime and skips the price
    // panel.
    if (GameUtils::IsEditorLeftControl()) return SlimeSwitcher::Instance().OnChangeSlime(entry, "gallery");

    Object& panel = ShowWithJar("SlimeAvailablePanel", entry);
    panel.DeepChild<Text>("PriceText").text = Economics::FormatCredit(entry.Cost());
    Signal<>& clicked = panel.DeepChild<Button>("BuyButton").clicked;
    // The same panel serves one slime after another. Without this the handlers of earlier slimes
    // would stay connected, and one tap would run the price check for each of them.
    clicked.DisconnectAll();
    // The entry is captured by value because the handler runs long after this call, when the
    // reference may no longer hold.
    clicked.Connect([entry] { CheckPrice(entry); });
}

void GalleryShop::CheckPrice(const SlimeUIElement& entry) {
    const bool isAffordable = entry.Cost() < Economics::Coins();
    if (isAffordable) {
        // The choice is passed on through the settings store. It is written only when affordable,
        // so a refused slime leaves the earlier values in place.
        Settings().SetInt("elementCost", entry.Cost());
        Settings().SetString("Ename", entry.name);
    }
    GameUtils::FindInCanvas("SlimeAvailablePanel").SetActive(false);
    GameUtils::FindInCanvas(isAffordable ? "WantBuyPanel" : "notEnoughgalleryPanel").SetActive(true);
}

void GalleryShop::OnLockedSlimeClick(const SlimeUIElement& entry) {
    GameUtils::FindInCanvas("WantBuyPanel").SetActive(false);
    entry.Purchase();
    SlimeGallery::Instance().Show();
    SlimeGallery::Instance().ChangeGroup(GalleryGroup::Premade);  // else the page in view could be one of those hidden
    SlimeGallery::ShowAfter();
}

void GalleryShop::PurchaseCoinSuccess(const SlimeUIElement& entry) { entry.Purchase(); }

void GalleryShop::BuySlime(const SlimeUIElement& entry) {
    // The purchase is made before the selection is shown, so that the screen can already present
    // the slime as owned.
    entry.Purchase();
    Screens::Instance().ShowSlimeSelection();
    for (const char* panel : {"SlimeAvailablePanel", "SlimeLockedPanel"})
        GameUtils::FindInCanvas(panel).SetActive(false);
    AnalyticsEvent("BuySlime",
                   {{"slime", entry.name}, {"cost", entry.Cost()}, {"credits", Economics::Instance().Credits()}});
}

void GalleryShop::UnlockAllGallerySlimes() {
    // Purchases each entry whatever its price, with no coin check and no panel.
    for (const SlimeUIElement& entry : SlimeGallery::Instance().Entries()) entry.Purchase();
}

// The busy panel stays up while the video runs; AwardSlime takes it down.
void GalleryShop::OnAwardedVideoBuyClick() { BusyPanel::Instance().BusyPanelShow(false); }

void GalleryShop::AwardSlime(const SlimeUIElement& entry, AdResult result) {
    if (result == AdResult::Failed) Toast::Instance().ShowNotification("Video unavailable. Please try again later.");
    if (result == AdResult::Finished) {
        ShowWithJar("SlimeAwardedPanel", entry);
        PlaySound("BuyDIYElement");
    }
    // Reached for each result, including one that is neither Failed nor Finished and shows
    // nothing; otherwise the busy panel would stay over the screen.
    BusyPanel::Instance().DelayedHideBusyPanel();
}

}  // namespace quelmora
