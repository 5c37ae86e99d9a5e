/*
 * Leads the player through the creation of a slime, from the empty bowl to a saved or abandoned
 * result. SetState moves from step to step and shows the choice panel that fits, while locks,
 * lists, stirs and the last panels are left to helper objects that work on the same main panel. A
 * creation ends through OnCreateDone, which saves the slime, or through CreateFinalize, which may
 * take several frames. Both make the state inactive before they hide the panel.
 */
#include "creation/slime_creator.h"

#include "core/catalogue/create_data.h"
#include "core/economy/economics.h"
#include "core/usage/app_timer.h"
#include "core/usage/stopwatch_timer.h"
#include "core/util/interface.h"
#include "creation/create_events.h"
#include "creation/stirs/base_stir.h"
#include "engine/scene/game_clock.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "platform/support/log.h"
#include "shell/coins/info_panel.h"
#include "shell/dialogs/busy_panel.h"
#include "shell/hints/finger_panel.h"
#include "shell/screens/onboarding.h"
#include "shell/screens/screens.h"
#include "shell/screens/slime_switcher.h"
#include "slime/slime_directory.h"
#include "slime/slimer.h"

namespace quelmora {

namespace {

struct ChoiceStep {
    CreateState state;
    CreateElement::ElemType type;
    const char* panel;
};

// A state without a row here, such as a stir, leaves all three choice panels hidden.
constexpr ChoiceStep CHOICE_STEPS[] = {
    {CreateState::ProtoSelect, CreateElement::ElemType::proto, "CreateProtoPanel"},
    {CreateState::ColorSelect, CreateElement::ElemType::color, "CreateColorPanel"},
    {CreateState::ChildrenSelect, CreateElement::ElemType::child, "CreateChildrenPanel"},
};

}  // namespace

SlimeCreator::SlimeCreator(Object& mainPanel, Templates templates)
    : gate(mainPanel),
      finishPanels(mainPanel, std::move(templates.jarButton)),
      greenscreen(*this, mainPanel),
      mainPanel(mainPanel),
      decoColorPanel(mainPanel.DeepChild<DecoColorPanel>("CreateChildrenColorPanel")),
      lists(mainPanel, std::move(templates.elementButtons)),
      grid(mainPanel, std::move(templates.gridSection)),
      stage(mainPanel, [this] { return IsActive(); }) {}

int SlimeCreator::GetCompletedCreationCount() { return GetEventCount(CreateEvents::CREATE_DONE_KEY); }

void SlimeCreator::OnStart() {
    const StopwatchTimer stopwatch = StopwatchTimer::Start();
    SlimeSwitcher::Instance().RegisterActivityFinalization([this] { return OnCreateFinalize(); });
    decoColorPanel.DuplicateDecoPreviews();
    grid.InitExpandedSelection();
    // While no creation is open a change of costs can be ignored, because the next start goes
    // through UpdateChoices anyway.
    costChanges = CreateData::Instance().costsChanged.Subscribe([this] {
        if (IsActive()) UpdateChoices();
    });
    Log::Info("SlimeCreator started in {:.0f} ms", 1000 * stopwatch.Total());
}

// Time locks are announced by notifications, so they are needed before any creation has been opened.
void SlimeCreator::OnInitApp() {
    // Time locks refuse nothing in this mode, so no table is needed.
    if (Economics::EconomicsMode() == Economics::Mode::Gacha) return;
    lists.PopulateButtons();
    gate.timeLocks.InitCreateElementDatas(lists.ProtoButtons());
}

void SlimeCreator::OnUpdate() {
    if (mainPanel.IsShown()) gate.timeLocks.UpdateNewElementData();
    // Time spent in the present state. SetState reports it and starts again from 0.
    timer += DeltaTime();
}

void SlimeCreator::OnFingerUp() const {
    if (state == State::ProtoStir || state == State::ColorStir || state == State::ChildrenStir)
        Stirring::RequestHintAfterLift();
}

void SlimeCreator::OnCreateStart() {
    Screens::Instance().BackBtnClick();
    if (runDeveloperShortcut()) return;
    BusyPanel::Instance().BusyPanelShow(false);
    ScrollTo(nullptr);
    OnCreateAfterAd();
}

void SlimeCreator::OnCreateAfterAd() {
    BusyPanel::Instance().DelayedHideBusyPanel();  // first, so that a failure below doesn't leave the screen covered
    Screens::Instance().DisableMainUI();
    InfoPanel::Instance().InfoPanelShow(Economics::EconomicsMode() >= Economics::Mode::Active, false, false, true);
    recipeData = {};
    UpdateChoices();
    SetState(State::ProtoSelect);
    ResetPanels();
    PutOutEmptyBowl();

    CreateEvents::Started();
    AppTimer::Instance().Start(TimerSection::createTime);
}

void SlimeCreator::UpdateChoices() {
    lists.PopulateButtons();
    // Fills the table of time locks, which InitMarks reads to mark the buttons, so it has to come
    // before that call. In Gacha it returns at once, and the lists filled above are the ones that
    // count.
    OnInitApp();
    gate.InitMarks();
    lists.FixLists();
    grid.Refresh();
}

void SlimeCreator::RefreshData() {
    lists.RefreshData();
    // Emptied at once, since the table refers to buttons that are about to go and OnUpdate could
    // still mark them before the next frame.
    gate.timeLocks.InitCreateElementDatas({});
    if (IsActive()) StartRoutine(UpdateChoicesNextFrame());
}

// The old buttons are gone only at the end of the frame.
Routine SlimeCreator::UpdateChoicesNextFrame() {
    co_await NextFrame{};
    // Asked again because the creation may have ended during the wait.
    if (IsActive()) UpdateChoices();
}

void SlimeCreator::ResetPanels() {
    for (Object* dialog : mainPanel.DeepChild("Dialogs").Children()) dialog->SetActive(false);
    // Up to and including the first creation of the onboarding there is no close button, so a new
    // player isn't offered that way out.
    const bool mayClose = Onboarding::Instance().GetOnboardState() > OnboardState::FirstCreate;
    for (Object* button : mainPanel.FindDeepChildren("CreateCloseButton")) button->SetActive(mayClose);
    finishPanels.Reset();
    stage.InitStirPanel(false);
    // CreateFinalizeCR turns input off when a creation is abandoned, so each start has to turn it
    // on again.
    mainPanel.Get<CanvasGroup>().interactable = true;
    mainPanel.SetActive(true);
}

void SlimeCreator::PutOutEmptyBowl() {
    constexpr Vec3 UNDER_THE_BOWL{0, 0, 40};
    Slimer& slimer = Slimer::Instance();
    slimer.EnableSlimeGraphics();
    slimer.ChangeSlime(DEFAULT_SLIME_NAME);
    slimer.displayLabel.clear();
    slimer.GetObject().localPosition = UNDER_THE_BOWL;
    SceneObject("Bowl").SetActive(true);
    slimer.SetViewMode(SlimeViewMode::CircleBowl);
    SetTargetFrameRate(Screens::SLIME_FRAME_RATE);
}

void SlimeCreator::SetState(State next) {
    Log::Info("State Change: {} --> {}", ToString(state), ToString(next));
    // A repeated state is logged but otherwise ignored: the timer runs on and the panels stay as
    // they are.
    if (next == state) return;
    FingerPanel::Instance().Hide();
    // Has to come before the two assignments below, because the report needs the state that is
    // being left and the time spent in it.
    if (IsActive()) CreateEvents::StateChanged(state, next, timer);
    state = next;
    timer = 0;

    if (state == State::Inactive) HideAllIngredients();
    if (state == State::ChildrenSelect) mainPanel.DeepChild<Text>("CreateChildrenText").text = "Add another Decoration";
    ShowChoicesOf(state);
}

void SlimeCreator::ShowChoicesOf(State shown) {
    decoColorPanel.Hide();
    // Goes through all the steps instead of stopping at the match, since the panels of the others
    // must be hidden too.
    for (const ChoiceStep& step : CHOICE_STEPS) {
        Object& panel = mainPanel.DeepChild(step.panel);
        panel.SetActive(step.state == shown);
        if (step.state != shown) continue;
        grid.SetExpandedSelection(ToString(shown), step.type, panel);
        StartRoutine(lists.ScrollToElement());
    }
}

void SlimeCreator::OnExpandSelection() {
    StartRoutine(grid.ExpandedSelectionShow());
    CreateEvents::SelectionExpanded(state);
}

void SlimeCreator::OnCreateDone() {
    Slimer& slimer = Slimer::Instance();
    slimer.recipeData = recipeData;
    // On false the state and the panels stay untouched, so the player is still in the creation and
    // nothing is reported as done.
    if (!slimer.InitSlimeAndSave(true, true, false)) return;

    SetState(State::Inactive);
    Close();
    CreateEvents::Done(recipeData, slimer.displayLabel);
    SlimeSwitcher::Instance().OnChangeSlime(slimer.slimeName, "create");
}

// Only asks the question. The creation goes on until OnCreateCancelConfirm ends it.
void SlimeCreator::OnCreateCancel() {
    FingerPanel::Instance().Hide();
    mainPanel.DeepChild("CreateCancelPanel").SetActive(true);
}

void SlimeCreator::OnCreateCancelConfirm() {
    CreateFinalize([] { Screens::Instance().RevertToPreviousState(); });
}

void SlimeCreator::GotoQuest() {
    CreateFinalize([this] { questWanted.Emit(); });
}

bool SlimeCreator::OnCreateFinalize() {
    // Read first, because the routine started below makes the creation inactive.
    const bool wasActive = IsActive();
    CreateFinalize({});
    return wasActive;
}

void SlimeCreator::CreateFinalize(std::function<void()> callback) {
    // When no creation is running the callback is dropped, not called.
    if (IsActive()) StartRoutine(CreateFinalizeCR(std::move(callback)));
}

Routine SlimeCreator::CreateFinalizeCR(std::function<void()> callback) {
    Slimer& slimer = Slimer::Instance();
    // Comes first, while the state still tells where the player gave up.
    CreateEvents::Cancelled(state, recipeData, slimer.displayLabel);
    SetState(State::Inactive);
    grid.ExpandedSelectionHideFinalize();
    slimer.GetObject().localPosition = Vec3(0);
    mainPanel.Get<CanvasGroup>().interactable = false;

    // The play screen would show the unfinished slime, so that stays covered while its stir winds down.
    if (Screens::Instance().GetAppState() == AppState::Play) {
        mainPanel.DeepChild("EmptyPanel").SetActive(true);
        slimer.DisableSlimeGraphics();
        co_await Frames{3};
        // Neither Close nor the callback may run then, as they would hide the panel of the new
        // creation and lead away from it.
        if (IsActive()) co_return;  // another creation has begun
    }
    // Reached without any wait when the app isn't on the play screen.
    Close();
    if (callback) callback();
}

// Takes back the main panel, the bowl and the view mode that the start of a creation set up. It
// leaves the state alone, so callers set that themselves beforehand.
void SlimeCreator::Close() {
    mainPanel.SetActive(false);
    SceneObject("Bowl").SetActive(false);
    Slimer::Instance().SetViewMode(SlimeViewMode::FullScreen);
}

Routine SlimeCreator::DisableOtherAllCR() {
    co_await Seconds{0.2f};
    for (const char* tab : {"Tab.Album", "Tab.Quest", "Tab.Premade"}) GameUtils::FindInCanvas(tab).SetActive(false);
    // Listeners hear of this only after the pause, when the three tabs are already hidden.
    leaveWanted.Emit();
}

}  // namespace quelmora
