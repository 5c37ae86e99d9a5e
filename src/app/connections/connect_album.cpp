/*
 * Joins the album and its capsules to the shell, the start-up and the notifications, so that those
 * need not know the album. ConnectAlbum hooks handlers to signals and fills in the questions that
 * other parts ask, such as whether a launch request must wait. Most handlers look up their target
 * only when the signal comes.
 */
#include "app/connections/connections.h"

#include "app/notifications/notif_helper.h"
#include "app/start_up/start_up.h"
#include "collection/album/album_card_zoom.h"
#include "collection/capsules/gacha_info_panel.h"
#include "collection/capsules/gacha_manager.h"
#include "collection/capsules/gacha_open_panel.h"
#include "collection/gallery/slime_gallery.h"
#include "core/util/interface.h"
#include "shell/adverts/ads_controller.h"
#include "shell/dialogs/coin_dialogs.h"
#include "shell/hints/finger_panel.h"
#include "shell/screens/onboarding.h"
#include "shell/screens/screens.h"
#include "shell/screens/slime_switcher.h"

namespace quelmora {

namespace {

void BuyCard(const std::string& name, int cost) {
    AlbumCard::UnlockYesBtnAction(name, cost);
    // The hand may be on its way to a capsule that the player can no longer afford.
    FingerPanel::Instance().Hide();
    // Hidden first and then set anew, so that the hand is placed by what the player has after the
    // purchase.
    FingerPanel::Instance().Set();
}

// The answer tells the caller whether the jump was made. With onboarding unfinished or no capsule
// left, nothing on screen changes.
bool JumpToAlbum() {
    if (!Onboarding::Instance().IsDone() || GachaManager::GachaCount() < 1) return false;
    Screens::Instance().ShowSlimeSelection();
    SlimeGallery::Instance().ChangeGroup(GalleryGroup::Album);
    return true;
}

// Any one of the three is enough: a notification's action still pending, the capsules answering
// one, or the open panel on screen.
bool IsBusyWithCapsule() {
    return NotifHelper::Instance().IsPendingAction() || GachaManager::Instance().IsAnsweringNotification() ||
           GachaOpenPanel::Instance().GetObject().IsShown();
}

void ConnectCards() {
    CoinDialogs::Instance().elementPurchaseConfirmed.Connect(BuyCard);
    SlimeGallery::Instance().hidden.Connect([] { AlbumCardZoom::Instance().SetState(AlbumCardZoom::State::OFF); });
}

void ConnectCapsules() {
    SlimeGallery::Instance().shown.Connect([] { GachaInfoPanel::Instance().Show(); });
    SlimeGallery::Instance().hidden.Connect([] { GachaInfoPanel::Instance().Hide(); });
    Onboarding::Instance().openedGachas = GachaManager::OpenedGachas;
    NotifHelper::Instance().gachaTapped.Connect([] { GachaManager::Instance().FromNotification(); });
    // Leaving for the selection awaits the registered activities, so an open capsule is closed
    // before the screen changes.
    SlimeSwitcher::Instance().RegisterActivityFinalization([] { return GachaOpenPanel::Instance().Close(); });
    AdsController::Instance().rewardEarned.Connect([] { GameUtils::FindInCanvas("NoMoneyForGacha").SetActive(false); });

    StartUp& startUp = StartUp::Instance();
    startUp.initialising.Connect([] { GachaManager::Instance().OnAppInit(); });
    startUp.homeOpened.Connect([] {
        // A capsule still open is claimed before the gallery goes back to its first menu.
        GachaOpenPanel::Instance().Claim();
        // The capsule widget stays on: it belongs to the selection, which is now on screen for good.
        SlimeGallery::Instance().SelectMenu(0);
    });
    startUp.jumpToAlbum = JumpToAlbum;
    // Keeps the answer that was there before and asks it when no capsule is busy. A plain
    // assignment would drop it, and one made after this would drop the capsules' answer.
    startUp.isBusyWithLaunchRequest = [others = startUp.isBusyWithLaunchRequest] {
        return IsBusyWithCapsule() || others();
    };
}

}  // namespace

void ConnectAlbum() {
    ConnectCards();
    ConnectCapsules();
}

}  // namespace quelmora
