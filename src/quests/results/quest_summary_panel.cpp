/*
 * Plays the result screen as a small state machine. ShowResults hides what must come later and
 * builds a list of timed steps from the marks, ending with the verdict and its button. OnUpdate
 * then takes over: the next update renders the player's slime and shows both jars, later ones
 * reveal the steps in order, and the end of the list sends the coins flying if the win pays. After
 * that a won level waits for a finger, which shrinks the panel.
 */
#include "quests/results/quest_summary_panel.h"

#include "core/economy/economics.h"
#include "core/util/developer_keys.h"
#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/particles/particle_effect.h"
#include "engine/scene/game_clock.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "shell/coins/coin_collector.h"
#include "shell/sound/audio_manager.h"
#include "slime/slimer.h"
#include "widgets/jars/canister_holder.h"

namespace quelmora {

namespace {

// In the order of LEVEL_PARTS, since marks[i] is shown in the i-th panel.
constexpr std::array<const char*, LEVEL_PARTS.size()> MARK_PANELS{
    "ProtoResult", "ProtoColorResult", "DecoResult", "DecoColorResult", "DecoResult2", "DecoColorResult2"};

void Reveal(const LineupData& step) {
    step.obj->SetActive(true);
    // Effects on objects that aren't shown are skipped, so the step's object has to be activated
    // before this loop.
    for (ParticleEffect* effect : step.obj->FindDeepChildren<ParticleEffect>()) {
        if (effect->GetObject().IsShown()) effect->Play();
    }
    if (auto* group = step.obj->Find<CanvasGroup>()) group->alpha = 1;
    if (auto* animator = step.obj->Find<Animator>()) animator->SetTrigger("Reveal");
    if (!step.audioName.empty()) PlaySound(step.audioName);
}

}  // namespace

Object& QuestSummaryPanel::Part(std::string_view name) const { return GetObject().DeepChild(name); }

void QuestSummaryPanel::SetState(State newState) {
    state = newState;
    // Restarts the count, so the first step's delay runs from the moment the jars appear.
    timer = 0;
}

void QuestSummaryPanel::ShowResults(const QuestResults& results, TexturePtr levelIcon, const QuestAttempt& attempt) {
    userCanister = attempt.userAnswers.canisterID;
    Part("LevelSlime")
        .Get<CanisterHolder>()
        .Set(std::move(levelIcon), attempt.level.levelName, attempt.level.canisterID);
    Part("LevelPreviewNumber").Get<Text>().text = attempt.Title();
    for (const char* name : {"LevelSlime", "UserSlime", "ContinueButton", "RetryButton", "TolliSuccess", "TolliFail"})
        Part(name).SetActive(false);
    for (const char* name : {"ShrinkingPanel", "ButtonsPanel"}) Part(name).Get<Animator>().SetTrigger("Idle");
    GetObject().SetActive(true);

    success = results.IsRight();
    // Set anew for each result, so WithholdCoins has to be called after this and before the last
    // step is revealed.
    paysCoins = success;
    lineup.clear();
    for (std::size_t i = 0; i < MARK_PANELS.size(); ++i) AnalyzeResult(results.marks[i], Part(MARK_PANELS[i]));
    // With no delay the verdict follows on the update after the last mark, and the button 0.8
    // seconds later.
    lineup.push_back({Part(success ? "TolliSuccess" : "TolliFail"), "", 0});
    lineup.push_back({Part(success ? "ContinueButton" : "RetryButton"), success ? "LevelWin" : "LevelLose"});
    SetState(State::RENDER_ICON);
}

// A mark takes its place in the row at once, so that the row doesn't shift as the marks come in.
void QuestSummaryPanel::AnalyzeResult(Mark result, Object& panel) {
    panel.SetActive(result != Mark::NotApplicable);
    if (!panel.IsActive()) return;
    panel.DeepChild("Right").SetActive(result == Mark::Right);
    panel.DeepChild("Wrong").SetActive(result == Mark::Wrong);
    // Active but transparent until Reveal sets the alpha to 1.
    panel.Get<CanvasGroup>().alpha = 0;
    lineup.push_back({panel, result == Mark::Right ? "ItemOk" : "ItemFail"});
}

void QuestSummaryPanel::OnUpdate() {
    constexpr int COINS_FOR_SHOW = 1000;
    timer += DeltaTime();
    if (state == State::RENDER_ICON) return ShowJars();
    if (state == State::LINEUP_ANIMATION) return AdvanceLineup();
    if (state != State::IDLE) return;
    if (GameUtils::IsEditorKeyDown(Key::LeftControl)) CoinCollector::Instance().Fly(nullptr, COINS_FOR_SHOW);
    if (success && Slimer::Instance().Fingers().IsFingerActive()) Shrink();
}

void QuestSummaryPanel::ShowJars() {
    constexpr int ICON_SIZE = 256;
    const TexturePtr icon = Slimer::Instance().Look().RenderSlimeIcon(ICON_SIZE);
    Part("UserSlime").Get<CanisterHolder>().Set(icon, "Your Slime", userCanister);
    for (const char* name : {"LevelSlime", "UserSlime"}) Part(name).SetActive(true);
    StartLineup();
}

void QuestSummaryPanel::StartLineup() {
    currentLineupIndex = 0;
    SetState(State::LINEUP_ANIMATION);
}

void QuestSummaryPanel::AdvanceLineup() {
    // At most one step is revealed per update. Two marks appear about 0.8 and 1.6 seconds after
    // the jars, the verdict one update later and the button at about 2.4.
    if (timer < lineup[currentLineupIndex].delay) return;
    Reveal(lineup[currentLineupIndex++]);
    timer = 0;
    if (currentLineupIndex < lineup.size()) return;
    if (paysCoins) {
        CoinCollector::Instance().Fly(nullptr, Economics::Instance().creditsQuest);
    } else {
        Economics::Instance().AddCredits(0, "other", true);
    }
    SetState(State::IDLE);
}

void QuestSummaryPanel::Shrink() {
    Part("ShrinkingPanel").Get<Animator>().SetTrigger("Shrink");
    Part("TolliSuccess").Get<Animator>().SetTrigger("Leave");
    Part("ButtonsPanel").Get<Animator>().SetTrigger("Down");
    // Leaving IDLE keeps further touches from triggering the animations again.
    SetState(State::SHRINK);
}

}  // namespace quelmora
