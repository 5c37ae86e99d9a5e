/*
 * Turns a waiting capsule into two prize cards and then leads the player to what was won. Show
 * brings up the closed chest, Open has the manager draw the prizes onto the cards, and Claim
 * scrolls the album to one of them and sends the coins flying. The cards themselves hold the
 * result between Open and Claim, and Close empties them.
 */
#include "collection/capsules/gacha_open_panel.h"

#include "collection/album/album.h"
#include "collection/capsules/gacha_manager.h"
#include "core/catalogue/create_data.h"
#include "core/usage/analytics.h"
#include "shell/coins/coin_collector.h"
#include "shell/screens/onboarding.h"
#include "shell/screens/screens.h"

namespace quelmora {

void GachaOpenPanel::OnAttach() {
    openButton = GetObject().DeepChild("OpenButton");
    claimButton = GetObject().DeepChild("ClaimButton");
    prizeCard1 = GetObject().DeepChild<AlbumCard>("PrizeCard1");
    prizeCard2 = GetObject().DeepChild<AlbumCard>("PrizeCard2");
    for (const auto& card : {prizeCard1, prizeCard2}) {
        card->DisableZoom();
        card->Unset();
    }
}

void GachaOpenPanel::Show(std::string_view newSource) {
    // Prizes still on the cards from an earlier opening are marked as new and cleared before the
    // chest appears closed again.
    Close();
    source = newSource;
    Screens::Instance().DisableMainUI();
    ShowControls(false);
    GetObject().SetActive(true);
}

void GachaOpenPanel::ShowControls(bool isOpened) {
    openButton->SetActive(!isOpened);
    claimButton->SetActive(isOpened);
}

void GachaOpenPanel::Open() {
    // Opening hides this button, so a second tap ends here and one showing uses up only one
    // capsule.
    if (!openButton->IsShown()) return;
    const CreateData& catalogue = CreateData::Instance();
    // Read before the draw, which unlocks elements. Comparing it with the state afterwards sends
    // the event only for the capsule that empties the album.
    const bool wasAnythingLeft = catalogue.AnythingLeftInAlbum();

    // The draw puts its better prize first; swapping the cards half of the time keeps their
    // position from giving it away.
    const bool isInOrder = Random::Value() < 0.5f;
    GachaManager::Instance().GachaOpened(isInOrder ? *prizeCard1 : *prizeCard2, isInOrder ? *prizeCard2 : *prizeCard1,
                                         source);
    if (GachaManager::OpenedGachas() == 1) Onboarding::Instance().OnBoardComplete();
    if (wasAnythingLeft && !catalogue.AnythingLeftInAlbum()) AnalyticsEvent("UnlockedAlbum");

    GetObject().DeepChild<Animator>("Chest").SetTrigger("ChestOpen");
    GetObject().DeepChild<Animator>("CardTransform").SetTrigger("CardReveal");
    ShowControls(true);
}

// Prefers a base slime or decoration, which the swap may have put on either card. A colour on card
// 1 and a decoration on card 2 give the decoration; coins and a colour give the colour; coins on
// both give null.
const CreateElement* GachaOpenPanel::AlbumTarget() const {
    const Prize second{prizeCard2->Element()};
    return second.IsBaseOrDecoration() || !prizeCard1->Element() ? second.element : prizeCard1->Element();
}

void GachaOpenPanel::Claim() {
    // The target and the coins are read before Close, which unsets both cards.
    const CreateElement* target = AlbumTarget();
    const int coins = prizeCard1->Coins() + prizeCard2->Coins();
    Close();
    if (target) Album::Instance().ScrollToAlbumCard(*target);
    Screens::Instance().ShowSlimeSelection();
    if (coins > 0) CoinCollector::Instance().Fly(*claimButton, coins);
}

bool GachaOpenPanel::Close() {
    const bool wasShown = GetObject().IsShown();
    GetObject().SetActive(false);
    for (const auto& card : {prizeCard1, prizeCard2}) {
        if (card->Element()) card->Element()->SetNew(true);
        card->Unset();
    }
    return wasShown;
}

}  // namespace quelmora
