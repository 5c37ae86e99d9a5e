/*
 * Opens and closes the screen that leads to the guessing game. OnCreate finds the panel and its
 * signs once, and the other methods work through those handles, so it has to run first. FunShow is
 * the common way in: OnFunShow adds the analytics event to it, while the guessing game calls it
 * directly when a round is over.
 */
#include "fun/fun_area.h"

#include "collection/gifts/gift_creator.h"
#include "collection/social/social_panel.h"
#include "core/usage/analytics.h"
#include "core/usage/app_timer.h"
#include "core/util/developer_keys.h"
#include "core/util/interface.h"
#include "engine/scene/game_clock.h"
#include "engine/ui/text.h"
#include "fun/guessing/guessing_game.h"
#include "quests/quest_manager.h"
#include "shell/coins/info_panel.h"
#include "shell/screens/main_menu.h"
#include "shell/screens/screens.h"
#include "slime/slimer.h"

namespace quelmora {

void FunArea::OnCreate() {
    funAreaPanel = GameUtils::FindInCanvas("FunAreaPanel");
    guessUnavailablePanel = funAreaPanel->DeepChild("GuessUnavailablePanel");
    guessAvailBadge = funAreaPanel->DeepChild("GuessAvailBadge");
    guessUnavailableIndicator = funAreaPanel->DeepChild("GuessUnavailableIndicator");
    guessAvailableCounter = funAreaPanel->DeepChild<Text>("GuessAvailableCounter");
    guessTimer = guessUnavailablePanel->DeepChild<Text>("GuessTimer");
    for (const char* name :
         {"GuessUnavailableIndicator", "GuessUnavailablePanel", "GuessAwardedPanel", "GuessAvailBadge"})
        funAreaPanel->DeepChild(name).SetActive(false);
}

void FunArea::OnFunShow(const std::string& source) {
    // In the editor, holding left Control while a gift is available leads to the gift creation
    // instead, and no event is sent.
    if (GameUtils::IsEditorLeftControl() && GiftCreator::IsGiftAvailable()) return SocialPanel::OnCreateGift();
    AnalyticsEvent("FunShow", {{"source", source}});
    FunShow();
}

void FunArea::FunShow() {
    Screens::Instance().DisableMainUI();
    Slimer::Instance().DisableSlimeGraphics();
    InfoPanel::Instance().InfoPanelShow(true, true, false, true);
    Screens::Instance().SetAppState(AppState::Fun);
    funAreaPanel->SetActive(true);
    SetTargetFrameRate(Screens::MENU_FRAME_RATE);
    // Written at each opening, as the level may have changed since the last.
    funAreaPanel->DeepChild<Text>("QuestLevelNumber").text = std::to_string(QuestManager::GetCurrentDisplayLevel());
    AppTimer::Instance().StopAll();
}

void FunArea::OnFunHide() {
    funAreaPanel->SetActive(false);
    Screens::Instance().RevertToPreviousState();
}

void FunArea::UpdateChallengeData() {
    // Spares the work while the panel is hidden.
    if (!funAreaPanel->IsShown()) return;
    for (const Handle<Object>& sign : {guessUnavailablePanel, guessAvailBadge, guessUnavailableIndicator}) {
        sign->SetActive(false);
    }
}

void FunArea::OnGuessClick() {
    funAreaPanel->SetActive(false);
    // Init turns the slime graphics back on, which FunShow had turned off.
    GuessingGame::Instance().Init();
    guessUnavailablePanel->SetActive(false);
}

void FunArea::BackBtnAction() {
    funAreaPanel->SetActive(true);
    MainMenu::Instance().Show(AppState::Fun);
}

}  // namespace quelmora
