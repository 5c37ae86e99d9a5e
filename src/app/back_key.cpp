#include "app/back_key.h"

#include "app/start_up/start_up.h"
#include "collection/album/album_card_zoom.h"
#include "collection/capsules/gacha_open_panel.h"
#include "collection/gifts/gift_receiver.h"
#include "collection/pictures/fun_done_panel.h"
#include "core/catalogue/create_data.h"
#include "core/util/interface.h"
#include "engine/input/input.h"
#include "fun/guessing/guessing_game.h"
#include "fun/painting/colorize_slime.h"
#include "fun/photo/greenscreen.h"
#include "platform/adverts.h"
#include "platform/platform.h"
#include "quests/quest_manager.h"
#include "shell/adverts/ads_controller.h"
#include "shell/dialogs/busy_panel.h"
#include "shell/dialogs/exit_dialogs.h"
#include "shell/dialogs/modal_dialogs.h"
#include "shell/screens/screens.h"
#include "shell/screens/slime_switcher.h"

namespace quelmora {

namespace {

struct BackRule {
    const char* panel;
    void (*action)();
};

// A gift lies over any other panel, whose own rule would act unseen.
void LeaveGift() {
    if (!GiftReceiver::Instance().IsLoading()) BackKey::Instance().BackButtonManager();
}

// The first whose panel is shown acts.
constexpr BackRule RULES[] = {
    {"GiftRecievePanel", LeaveGift},
    {"RateUsPanel", [] { GameUtils::FindInCanvas("RateUsPanel").SetActive(false); }},
    {"QuestPanel", [] { QuestManager::Instance().OnQuestCancelConfirm(); }},
    {"GreenscreenPanel", [] { Greenscreen::Instance().OnClose(); }},
    {"GuessPanel",
     [] {
         GuessingGame::Instance().OnGuessCancel();
         GameUtils::FindInCanvas("GuessPanel").SetActive(false);
     }},
    {"ColorizePanel", [] { ColorizeSlime::Instance().OnDone(); }},
    {"FunDonePanel", [] { FunDonePanel::Instance().OnClose(); }},
    {"GachaOpenPanel", [] { GachaOpenPanel::Instance().Claim(); }},
    {"AlbumCardZoom", [] { AlbumCardZoom::Instance().ZoomOut(); }},
    {"SlimeSelectPanel", ExitDialogs::ToggleExitPanel},
};

}  // namespace

void BackKey::OnCreate() {
    questPanel = GameUtils::FindInCanvas("QuestPanel");
    rateUsDialogbox = GameUtils::FindInCanvas("RateUsPanel");
}

// Behind the busy panel one screen is turning into another, so a press waits until that is over.
void BackKey::OnUpdate() {
    isWaiting |= Input::Instance().WasKeyReleased(Key::Back);
    if (isWaiting && StartUp::Ready() && !BusyPanel::Instance().GetObject().IsShown()) {
        isWaiting = false;
        Answer();
    }
    flag = questPanel->IsShown();
    CreateData::Instance().SetEnabled(true);
}

// An advert lies over everything. On the selection an open dialog gives way before the exit dialog can come over it;
// elsewhere the way back to the selection closes the dialogs as it goes.
void BackKey::Answer() {
    if (GameUtils::FindInCanvas("AdvertCard").IsShown()) return Device().adverts->Skip();
    if (GameUtils::FindInCanvas("SlimeSelectPanel").IsShown() && ModalDialogs::Instance().CloseTopDialog()) return;
    for (const auto& [panel, action] : RULES) {
        if (GameUtils::FindInCanvas(panel).IsShown()) return action();
    }
    BackButtonManager();
}

void BackKey::BackButtonManager() {
    AdsController::Instance().ShowFull();
    StartRoutine(LeaveForSelection());
}

// Whatever has the slime ends first, or it would run on behind the selection.
Routine BackKey::LeaveForSelection() {
    constexpr int LONGEST_CHANGE = 10;  // frames
    BusyCover cover;
    co_await SlimeSwitcher::Instance().FinalizeAllActivities();
    co_await SlimeSwitcher::Instance().WaitForChangeSlime(LONGEST_CHANGE);
    cover.Lift();
    const bool isOwnTabOut = GameUtils::FindInCanvas("Tab.User").IsActive();  // showing the selection brings it back
    Screens::Instance().ShowSlimeSelection();
    HighlightPage(isOwnTabOut);
}

// The page that the player comes back to lights up for a moment.
void BackKey::HighlightPage(bool isOwnTabOut) {
    if (!isOwnTabOut) {
        GameUtils::FindInCanvas("GellarySelectionOne").SetActive(true);
        return;
    }
    GameUtils::FindInCanvas("HomeselectionOne").SetActive(true);
    GameUtils::FindInCanvas("BuyGalleryOne").SetActive(false);
}

Routine BackKey::HideQuestPanel() {
    co_await Seconds{0.5f};
    questPanel->SetActive(false);
}

}  // namespace quelmora
