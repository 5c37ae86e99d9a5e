/*
 * Runs a quest level from its preview to its summary, and clears up when the player leaves.
 * `SetState` moves between the stages and has the panels follow. Starting a level replaces the
 * attempt, shows the target and waits for play; the snapshot's flash then hands over to the answer
 * steps, and `ShowSummary` compares the answers with the level. Panels and steps share the one
 * attempt by reference, so it is reassigned in place. Leaving goes through `QuestFinalizeCR`,
 * which returns the state to `Inactive`.
 */
#include "quests/quest_manager.h"

#include "core/economy/economics.h"
#include "core/economy/quest_energy.h"
#include "core/usage/analytics.h"
#include "core/usage/app_timer.h"
#include "core/util/developer_keys.h"
#include "core/util/interface.h"
#include "engine/scene/game_clock.h"
#include "engine/scene/scene.h"
#include "engine/scene/scope_exit.h"
#include "quests/levels/quest_data.h"
#include "quests/panels/quest_panels.h"
#include "quests/results/rewards.h"
#include "quests/steps/answer_steps.h"
#include "quests/steps/target_slime.h"
#include "shell/adverts/ads_controller.h"
#include "shell/coins/coin_collector.h"
#include "shell/dialogs/busy_panel.h"
#include "shell/dialogs/toast.h"
#include "shell/hints/finger_panel.h"
#include "shell/screens/screens.h"
#include "shell/screens/slime_switcher.h"
#include "shell/sound/audio_manager.h"
#include "slime/slime_directory.h"
#include "slime/slimer.h"

namespace quelmora {

namespace {

void ShowBowl(bool isShown) {
    // The bowl and the view mode change together, so that the slime isn't drawn full screen with
    // the bowl in front.
    SceneObject("Bowl").SetActive(isShown);
    Slimer::Instance().SetViewMode(isShown ? SlimeViewMode::QuestBowl : SlimeViewMode::FullScreen);
}

}  // namespace

// Defined here, where the types behind the `unique_ptr` members are complete, as their destruction
// requires.
QuestManager::QuestManager() = default;
QuestManager::~QuestManager() = default;

void QuestManager::OnCreate() {
    Object& mainPanel = GameUtils::FindInCanvas("QuestPanel");
    // Made on creation, because `OnStart` already uses both.
    panels = std::make_unique<QuestPanels>(mainPanel, attempt);
    steps = std::make_unique<AnswerSteps>(*this, attempt, mainPanel);
    panels->Snapshot().flashed.Connect([this] { OnPreviewPlayFinish(); });
}

void QuestManager::OnStart() {
    SetState(State::Inactive);
    // Lets the switcher end a running quest; the result tells whether there was one to end.
    SlimeSwitcher::Instance().RegisterActivityFinalization([this] { return OnQuestFinalize(); });
    steps->DuplicateDecoPreviews();
}

void QuestManager::OnUpdate() {
    attempt.levelTimer += DeltaTime();
    if (state == State::Preview || state == State::Complete)
        attempt.previewPlayed |= Slimer::Instance().Fingers().IsFingerActive();
    if (state == State::Preview || state == State::NoEnergy) panels->ShowEnergy();
    // Energy that comes back while the notice is up closes it without a tap.
    if (state == State::NoEnergy && QuestEnergy::Instance().IsEnergyForQuestAvailable()) NoEnergyPanelClose();
    if (IsSelectState(state) && GameUtils::IsEditorLeftControl()) SkipToSummary();
}

bool QuestManager::IsComplete() const {
    // With ten entries the last index is 9, so levels 0 to 8 are played and 9 means complete. An
    // empty list has the last index -1 and counts as complete too. A running attempt is judged by
    // its own index and not by the stored one.
    return (IsActive() ? attempt.levelIndex : StoredLevelIndex()) >= QuestData::Instance().LastIndex();
}

int QuestManager::CurrentLevelIndex() const { return IsActive() ? attempt.levelIndex : QuestEnergy::NO_LEVEL; }

int QuestManager::GetCurrentDisplayLevel() {
    // Counts from 1 but stops at the number of playable levels: with ten entries, stored index 3
    // shows 4, and both 8 and 9 show 9.
    return std::min(QuestData::Instance().LastIndex(), StoredLevelIndex() + 1);
}

void QuestManager::SetState(State newState) {
    state = newState;
    FingerPanel::Instance().Hide();
    panels->Follow(state);
}

void QuestManager::OnPlayFromNotification() {
    // The state stays `Inactive` while the routine waits for other activities to end, so
    // `isStarting` is what turns away a second tap during that time.
    if (!IsActive() && !isStarting) StartRoutine(PlayFromNotificationCR());
}

// Should the way into the level fail, the splash goes and the notification may start the level again.
Routine QuestManager::PlayFromNotificationCR() {
    isStarting = true;
    ScopeExit starting{[this] { isStarting = false; }};
    panels->Splash().SetShown(true);
    ScopeExit splash{[this] { panels->Splash().SetShown(false); }};
    BusyCover cover;
    co_await SlimeSwitcher::Instance().FinalizeAllActivities();
    starting.Now();
    StartLevel(QuestStartSource::Notification, true, true);
    splash.Dismiss();  // the level keeps it up for its own greeting
    cover.Lift();
}

Routine QuestManager::GetCoinsCR() {
    BusyCover cover;
    co_await SlimeSwitcher::Instance().FinalizeAllActivities();
    GameUtils::FindInCanvas("GetCoinsPanel").SetActive(false);
    cover.Lift();
    OnPlayFromGetCoins();
}

void QuestManager::OnPlayContinue() {
    AdsController::Instance().ShowFull();
    CoinCollector::Instance().Hide();
    // The reward gets a screen of its own before the next level. The state is `Reward` by the next
    // call, so that one passes this test and starts the level.
    if (state == State::Summary && rewardAfterSummary) {
        SetState(State::Reward);
        return PlaySound("Reward");
    }
    Economics::Instance().AddCredits(0, "other", true);
    StartLevel(QuestStartSource::Success);
}

void QuestManager::StartLevel(QuestStartSource from, bool showSplash, bool /*skipAd*/) {
    AppTimer::Instance().Start(TimerSection::questTime);
    steps->PopulateButtons();
    Screens::Instance().SetAppState(AppState::Fun);
    BusyCover cover;
    Screens::Instance().DisableMainUI();
    cover.HandOver();  // the level's first step takes the panel down
    StartLevelAfterAd(from, showSplash);
}

void QuestManager::StartLevelAfterAd(QuestStartSource from, bool showSplash) {
    BusyPanel::Instance().BusyPanelHide();
    panels->SetInteractable(true);
    const int index = StoredLevelIndex();
    // Replaces the whole attempt, which clears the old answers, timer and flags. `at` throws for
    // an index outside the list.
    attempt = {.levelIndex = index, .level = QuestData::Instance().levels.at(static_cast<std::size_t>(index))};
    Screens::Instance().DisableMainUI();

    ShowChallenge();
    panels->Splash().SetShown(showSplash);
    // The last entry goes through `ShowChallenge` as well, so its slime is on show when the state
    // changes to `Complete`.
    if (IsComplete()) {
        SetState(State::Complete);
        PlaySound("Complete");
    }
    ReportStart(from);
}

void QuestManager::ReportStart(QuestStartSource from) const {
    const float stirDurationFactor = steps->stirDurationFactor;
    // The end of the quest has an event of its own, so that it isn't counted as the start of a
    // level.
    if (IsComplete()) {
        AnalyticsEvent("QuestComplete", {{"startFrom", ToString(from)},
                                         {"levelIndex", std::to_string(attempt.levelIndex)},
                                         {"StirDurationFactor", stirDurationFactor}});
    } else {
        AnalyticsEvent("QuestStartLevel", attempt.Describe({{"startFrom", ToString(from)},
                                                            {"energy", QuestEnergy::Instance().Energy()},
                                                            {"StirDurationFactor", stirDurationFactor}}));
    }
}

// Serves both a new level and the return from an energy advert. The second keeps the attempt, so
// the level's timer runs on while `previewPlayed` starts over.
void QuestManager::ShowChallenge() {
    SetState(State::Preview);
    panels->Snapshot().Hide();
    SetTargetFrameRate(Screens::SLIME_FRAME_RATE);
    Slimer::Instance().EnableSlimeGraphics();
    attempt.previewPlayed = false;
    // The recipe starts with the target's base and its colour, without decorations.
    attempt.recipeData = {attempt.level.protoAnswer, attempt.level.protoColorAnswer};
    PreviewAnswer(attempt.level);
    panels->FillPreview();
}

// Starts the change to the bowl and no more; `OnPreviewPlayFinish` does the rest when the snapshot
// reports its flash.
void QuestManager::OnPreviewPlay() {
    constexpr float FLASH_DELAY = 0.2f;
    panels->DismissPreview();
    panels->Snapshot().Show(FLASH_DELAY);
}

void QuestManager::OnPreviewPlayFinish() {
    constexpr int ICON_SIZE = 512;
    constexpr Vec3 UNDER_THE_BOWL{0, 0, 40};
    Slimer& slimer = Slimer::Instance();
    // The icon has to be taken while the target is still the slime on show, before `ChangeSlime`
    // below replaces it. The tips and the summary use this picture afterwards.
    levelSlimeIcon = slimer.Look().RenderSlimeIcon(ICON_SIZE);
    panels->FillTipJars(levelSlimeIcon);

    ShowBowl(true);
    // `SkipToSummary` and `QuestFinalizeCR` both move the slime back to the origin, since they can
    // interrupt the steps while it is down here.
    slimer.GetObject().localPosition = UNDER_THE_BOWL;
    slimer.ChangeSlime(DEFAULT_SLIME_NAME);
    steps->ShowProtoSelection();
}

void QuestManager::OnFingerUp() const {
    // A lifted finger matters to the hint in the stirring states alone.
    if (IsStirState(state)) Stirring::RequestHintAfterLift();
}

void QuestManager::ShowSummary() {
    const QuestResults results = CheckResults(attempt.level, attempt.userAnswers);
    AnalyticsEvent("QuestLevelDone", attempt.Describe({{"result", ToString(results.Overall())},
                                                       {"breakdown", results.Breakdown()},
                                                       {"time", attempt.levelTimer},
                                                       {"previewPlayed", attempt.previewPlayed},
                                                       {"StirDurationFactor", steps->stirDurationFactor},
                                                       {"energy", QuestEnergy::Instance().Energy()}}));
    ShowBowl(false);
    Slimer::Instance().Decorations().CreateAllChildObjects();
    SetState(State::Summary);
    panels->Summary().ShowResults(results, levelSlimeIcon, attempt);
    // Cleared ahead of the early returns below, so that a reward from an earlier win can't appear
    // after a lost level or a failed save.
    rewardAfterSummary = false;
    if (!results.IsRight()) return;

    // The level moves on only with its slime kept, or the level and its slime would be gone for good.
    if (!SaveQuestSlime(attempt, findSlimesByUuid(attempt.level.uuid))) return panels->Summary().WithholdCoins();
    CreateElement* reward = PromoteLevelAndUnlockRewards(attempt);
    // Null when the level unlocks nothing; `OnPlayContinue` then goes straight to the next level.
    rewardAfterSummary = reward != nullptr;
    if (reward) panels->RewardIcon().SetElementData(*reward);
}

void QuestManager::SettleInterruptedWin() const {
    // The qualified name reaches the free function; without it the name would find this method,
    // which takes no argument.
    quelmora::SettleInterruptedWin(findSlimesByUuid(InterruptedWinUuid()));
}

void QuestManager::SkipToSummary() {
    // Answers are kept in the same kind of record as the level, so a plain copy answers each part
    // as the target has it.
    attempt.userAnswers = attempt.level;
    Slimer::Instance().GetObject().localPosition = Vec3(0);
    PreviewAnswer(attempt.level);
    ShowSummary();
}

void QuestManager::NoEnergyPanelShow() {
    SetState(State::NoEnergy);
    panels->Show("AwardButton", false);
}

void QuestManager::OnEnergyAdWatched() {
    // The state is `Preview` again by the next `OnUpdate`, which therefore doesn't try to close
    // the notice because of the new energy.
    ShowChallenge();
    QuestEnergy::Instance().EnergyAward();
    PlaySound("GetEnergy");
}

void QuestManager::OnEnergyAdError() {
    Toast::Instance().ShowNotification("Ad is unavailable. Please try again later.");
    NoEnergyPanelClose();
}

// Swaps the panels without touching the state, so the attempt and its timer go on behind the
// question. `ReshowPreviewPanel` can then bring the preview back as it was.
void QuestManager::OnQuestCancel() {
    FingerPanel::Instance().Hide();
    panels->Show("ChallengePreviewPanel", false);
    panels->Show("QuestCancelPanel", true);
}

void QuestManager::ReshowPreviewPanel() {
    panels->Show("QuestCancelPanel", false);
    if (state == State::Preview) panels->Show("ChallengePreviewPanel", true);
}

void QuestManager::OnQuestCancelConfirm() {
    if (IsActive()) StartRoutine(QuestFinalizeCR());
}

bool QuestManager::OnQuestFinalize() {
    // False tells the caller that no quest was running and that nothing was started.
    if (!IsActive()) return false;
    StartRoutine(QuestFinalizeCR());
    Economics::Instance().AddCredits(0, "other", true);
    return true;
}

// Its first step leaves the state at once, so that a running stir ends within a frame.
Routine QuestManager::QuestFinalizeCR() {
    // The state's name is taken now, before `SetState` below overwrites it.
    EventData details{{"state", ToString(state)}};
    // Each part contributes its name and the player's answer to it, through the table's member
    // pointers; a part that wasn't answered is listed as well.
    for (const LevelPart& part : LEVEL_PARTS) details.emplace_back(part.name, attempt.userAnswers.*part.answer);
    details.emplace_back("time", attempt.levelTimer);
    details.emplace_back("previewPlayed", attempt.previewPlayed);
    AnalyticsEvent("QuestCancel", attempt.Describe(details));

    Slimer::Instance().GetObject().localPosition = Vec3(0);
    panels->SetInteractable(false);
    // From here on `OnQuestCancelConfirm` and `OnQuestFinalize` find no active quest, so a second
    // request during the wait below does nothing.
    SetState(State::Inactive);
    if (Screens::Instance().GetAppState() == AppState::Play) {
        Slimer::Instance().DisableSlimeGraphics();
        co_await Frames{3};  // a stir has to wind down before the player's own slime comes back
    }
    ShowBowl(false);
    // Comes after the wait and after the bowl is hidden, so that the earlier screen doesn't return
    // while a stir is still winding down.
    Screens::Instance().RevertToPreviousState();
}

}  // namespace quelmora
