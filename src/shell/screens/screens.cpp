/*
 * Moves the shell between its screens by switching panels, slime graphics, frame rate and timers
 * together, and calls the screens of higher layers through signals. Entering play or the selection
 * ends up in SetAppState, the one place that changes appState. DisableMainUI leaves appState
 * alone, which is how RevertToPreviousState knows where an activity began.
 */
#include "shell/screens/screens.h"

#include "core/usage/app_timer.h"
#include "core/util/interface.h"
#include "engine/scene/game_clock.h"
#include "platform/platform.h"
#include "platform/settings_store.h"
#include "shell/coins/coin_collector.h"
#include "shell/coins/info_panel.h"
#include "shell/dialogs/busy_panel.h"
#include "shell/dialogs/modal_dialogs.h"
#include "shell/hints/finger_panel.h"
#include "shell/screens/main_menu.h"
#include "shell/screens/onboarding.h"
#include "shell/screens/slime_switcher.h"
#include "slime/slimer.h"

namespace quelmora {

// Fills the handles that the other methods dereference, so this has to run before them.
void Screens::OnCreate() {
    playPanel = GameUtils::FindInCanvas("RecPanel");
    selectPanel = GameUtils::FindInCanvas("SlimeSelectPanel");
    funAreaPanel = GameUtils::FindInCanvas("FunAreaPanel");
    sharePanel = GameUtils::FindInCanvas("SharePanel");
    waitPanel = GameUtils::FindInCanvas("WaitPanel");
    funAreaPanel->SetActive(false);
    sharePanel->SetActive(false);
}

void Screens::SetAppState(AppState state) {
    // Stored before the hint is asked for, so that a listener which reads GetAppState sees the new
    // screen.
    appState = state;
    CoinCollector::Instance().Hide();
    MainMenu::Instance().Show(state);
    FingerPanel::Instance().Set();
}

void Screens::InitPlayMode() {
    Slimer& slimer = Slimer::Instance();
    // Stays off at every onboarding stage before Done.
    playPanel->SetActive(Onboarding::Instance().IsDone());
    slimer.Sounds().PlaceMoveSound(slimer.GetObject().WorldPosition());
    selectionDismissed.Emit();
    ModalDialogs::Instance().CloseAllDialogs();
    sharePanel->SetActive(false);
    funAreaPanel->SetActive(false);  // an activity that a slime change has ended may have returned there
    InfoPanel::Instance().InfoPanelShow(true, true, false, false);

    // Undoes any shift or scaling that was left on the slime.
    slimer.GetObject().localPosition = Vec3(0);
    slimer.GetObject().localScale = Vec3(1);
    slimer.SetViewMode(SlimeViewMode::FullScreen);
    SetTargetFrameRate(SLIME_FRAME_RATE);

    SetAppState(AppState::Play);
    AppTimer::Instance().Start(TimerSection::playTime);
    playEntered.Emit();
}

void Screens::ShowSlimeSelection() {
    Settings().Save();
    InfoPanel::Instance().ResetInfoPanelAnim();
    // Has to come before the next two steps: it hides the menu that SetAppState shows again, and
    // it emits selectionDismissed, which after selectionWanted would dismiss the selection just
    // called up.
    DisableMainUI();
    SetAppState(AppState::Select);
    selectionWanted.Emit();
    Slimer::Instance().DisableSlimeGraphics();
    SetTargetFrameRate(MENU_FRAME_RATE);
    AppTimer::Instance().StopAll();
}

void Screens::OnClickSlimeSelection() {
    // Pressing home on the selection itself does nothing, not even emit homeClicked.
    if (appState == AppState::Select) return;
    BusyPanel& busy = BusyPanel::Instance();
    busy.BusyPanelShow(false);
    busy.DelayedHideBusyPanel();  // first, so that a failure below doesn't leave the screen covered
    homeClicked.Emit();
    ShowSlimeSelection();
}

// Its click is the one that every control makes as it is clicked: a second one here would sound doubled.
void Screens::BackBtnClick() {
    Slimer::Instance().EnableSlimeGraphics();
    selectPanel->SetActive(false);
}

void Screens::DisableMainUI() {
    funAreaPanel->SetActive(false);
    playPanel->SetActive(false);
    InfoPanel::Instance().InfoPanelShow(false);
    selectionDismissed.Emit();
    MainMenu::Instance().Hide();
    FingerPanel::Instance().Hide();
}

void Screens::RevertToPreviousState() {
    switch (appState) {
        // Takes the full slime change, so play resumes with the saved slime loaded anew rather
        // than with what the activity left in the bowl.
        case AppState::Play: return SlimeSwitcher::Instance().ChangeToSavedSlime();
        case AppState::Select: return ShowSlimeSelection();
        case AppState::Fun: return funAreaWanted.Emit();
    }
    throw std::invalid_argument(fmt::format("Unsupported state: {}", static_cast<int>(appState)));
}

bool Screens::IsSlimePlayable() const {
    // Asks the panels rather than appState, since the wait and share panels have no state of their
    // own.
    return !waitPanel->IsShown() && !selectPanel->IsShown() && !sharePanel->IsShown() && !funAreaPanel->IsActive();
}

}  // namespace quelmora
