/*
 * Wires hints, toasts, fading items, credits, adverts and menus to the slimer and the other
 * managers. Much of the traffic starts at the slimer: a step drives fading, earning and the first
 * frame rate events, and a lifted finger refreshes the menu and the hint. The small predicates are
 * asked afresh at each call and keep no state.
 */
#include "app/connections/connections.h"
#include "app/save_notices.h"
#include "app/start_up/start_up.h"
#include "app/start_up/start_up_events.h"
#include "collection/capsules/gacha_info_panel.h"
#include "collection/capsules/gacha_manager.h"
#include "collection/social/social_panel.h"
#include "core/economy/economics.h"
#include "core/usage/installation.h"
#include "creation/slime_creator.h"
#include "engine/scene/game_clock.h"
#include "quests/quest_manager.h"
#include "shell/adverts/ads_controller.h"
#include "shell/dialogs/coin_dialogs.h"
#include "shell/dialogs/rating_manager.h"
#include "shell/dialogs/toast.h"
#include "shell/hints/finger_panel.h"
#include "shell/screens/fade_items.h"
#include "shell/screens/main_menu.h"
#include "shell/screens/onboarding.h"
#include "shell/screens/screens.h"
#include "shell/screens/slime_switcher.h"
#include "slime/slimer.h"

namespace quelmora {

namespace {

// The first rule that fits wins. Before start-up is ready the hand is hidden, and the selection
// leaves the pointing to the capsule panel. An available first capsule comes before the play
// check, so it points home from the other screens too and outranks the onboarding state.
void ChooseHint() {
    constexpr float DELAY = 3;
    FingerPanel& hand = FingerPanel::Instance();
    if (!StartUp::Ready()) return hand.Hide();

    const AppState screen = Screens::Instance().GetAppState();
    if (screen == AppState::Select) return GachaInfoPanel::Instance().PointGacha();

    // Both a first creation and a capsule start from the selection, so every pointer aims at the home button.
    Object& homeButton = MainMenu::Instance().GetObject().DeepChild("MainHomeBtn");
    if (GachaManager::IsFirstGachaBuyAvailable()) return hand.Point(homeButton, DELAY, true);
    if (screen != AppState::Play) return hand.Hide();
    switch (Onboarding::Instance().GetOnboardState()) {
        case OnboardState::BeforePlay: return hand.PlaySample(DELAY);
        case OnboardState::BeforeCreate:
        case OnboardState::BeforeGacha: return hand.Point(homeButton, DELAY, true);
        case OnboardState::FirstCreate:
        case OnboardState::Done: return hand.Hide();
    }
}

// In play, credit stops while the slime creator is active; a quest's summary counts on its own,
// whatever the screen.
bool IsPlayAddingCredit() {
    return (Screens::Instance().GetAppState() == AppState::Play && !SlimeCreator::Instance().IsActive()) ||
           QuestManager::Instance().GetState() == QuestState::Summary;
}

// A touch 0.2 seconds ago gives true, one 0.4 seconds ago false. A shown social panel gives false
// however recent the touch.
bool IsMenuInTheWay() {
    constexpr float SECONDS_BEFORE_RETURN = 0.3f;
    if (SocialPanel::Instance().IsShown()) return false;
    return GameTime() - Slimer::Instance().Fingers().LastFingerTouchTime() <= SECONDS_BEFORE_RETURN;
}

// The conditions must hold together: first run, a finger active now, more than 3 seconds of slime
// movement and more than 10 of game time.
bool HasPlayedEnoughToMeasure() {
    constexpr float SECONDS_OF_PLAY = 3;
    constexpr float SECONDS_SINCE_START = 10;
    return Installation::Instance().IsFirstRun() && Slimer::Instance().Fingers().IsFingerActive() &&
           Economics::Instance().SlimeMoveTime() > SECONDS_OF_PLAY && GameTime() > SECONDS_SINCE_START;
}

void ConnectSlime() {
    Slimer& slimer = Slimer::Instance();
    slimer.isPlayable = [] { return Screens::Instance().IsSlimePlayable(); };
    slimer.saveFailed.Connect(
        [](SaveProblem problem) { Toast::Instance().ShowNotification(SlimeSaveFailedText(problem)); });
    slimer.stepSkipped.Connect([] { FadeItems::Instance().ShowAll(); });
    slimer.stepped.Connect([isFirstTimerLogged = false](float speed) mutable {
        FadeItems::Instance().Step(IsMenuInTheWay());
        Economics::Instance().CalculateCredits(speed, Slimer::Instance().Fingers().IsFingerTouching());
        // The flag lives in the closure, hence mutable. Set before the events go out, it stops
        // later steps from sending them again.
        if (!isFirstTimerLogged && HasPlayedEnoughToMeasure()) {
            isFirstTimerLogged = true;
            SendFirstFpsEvents();
        }
    });

    slimer.Fingers().demoFingerPoint = [] { return FingerPanel::Instance().PointPos(); };
    slimer.Fingers().lifted.Connect([] {
        MainMenu::Instance().SetMenuState();
        FingerPanel::Instance().Set();
    });
}

}  // namespace

void ConnectShell() {
    ConnectSlime();
    FingerPanel::Instance().hintWanted.Connect(ChooseHint);
    Economics::Instance().isPlayAddingCredit = IsPlayAddingCredit;
    SlimeSwitcher::Instance().changeFinished.Connect([] {
        // Fingers are forgotten before start-up goes on, so none is carried over from the previous
        // slime.
        Slimer::Instance().Fingers().ForgetFingers();
        StartUp::Instance().InitApp();
    });
    AdsController::Instance().rewardEarned.Connect([] { CoinDialogs::Instance().AfterAdsAddExtraCoin(); });
}

// Separate from ConnectShell because it must connect last: the economy then hears of a lifted
// finger after the quest manager, and the rating is handled after the gallery is shown.
void ConnectLateShell() {
    Slimer::Instance().Fingers().lifted.Connect([] { Economics::Instance().OnPlayFingerUp(); });
    Screens::Instance().selectionWanted.Connect([] { RatingManager::Instance().HandleRating(); });
}

}  // namespace quelmora
