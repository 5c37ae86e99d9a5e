/*
 * Leads the player through a level's questions: the base, its colour, the decoration and the
 * decoration's colour. Ask opens a question, the matching button handler records the answer in the
 * shared attempt, and Stir plays the animation and then calls the step that follows. A question
 * without options is passed over, though the base is still poured. The decoration's colour has no
 * state of its own: it is picked in a panel while the decoration question is open. Finish hands
 * the level back to the manager for its summary.
 */
#include "quests/steps/answer_steps.h"

#include "core/catalogue/create_data.h"
#include "creation/stirs/color_stir.h"
#include "creation/stirs/deco_rules.h"
#include "engine/ui/text.h"
#include "quests/panels/quest_panels.h"
#include "quests/quest_manager.h"
#include "quests/steps/pour_stir.h"
#include "quests/steps/target_slime.h"

namespace quelmora {

namespace {

// For a base that the level doesn't ask about; stirDurationFactor isn't applied to it.
constexpr float UNASKED_STIR_SECONDS = 1;
constexpr ColorStirRules COLOR_STIR{
    .mostMaterials = 1, .refusal = LogLevel::Warning, .hintsDuringDrop = true, .hidesHintAtEnd = false};
constexpr DecoStirRules DECO_STIR{.showsPanelForNone = true, .hidesHintAtEnd = false};

}  // namespace

// The stage reads the manager's state through a captured reference, so the manager must outlive
// it.
AnswerSteps::AnswerSteps(QuestManager& manager, QuestAttempt& attempt, Object& mainPanel)
    : manager(manager),
      attempt(attempt),
      stage(mainPanel, [&manager] { return IsStirState(manager.GetState()); }),
      protos(mainPanel.DeepChild<AnswerList>("ProtosScrollRect")),
      colors(mainPanel.DeepChild<AnswerList>("ColorScrollRect")),
      decos(mainPanel.DeepChild<AnswerList>("ChildrenScrollRect")),
      decoColors(mainPanel.DeepChild<AnswerList>("ChildColorScollRect")),
      colorPanel(mainPanel.DeepChild<DecoColorPanel>("QuestChildrenColorPanel")),
      decoTitle(mainPanel.DeepChild("QuestChildrenText")) {}

void AnswerSteps::PopulateButtons() {
    CreateData& catalogue = CreateData::Instance();
    protos->PopulateButtons(catalogue.protos);
    colors->PopulateButtons(catalogue.protoColors);
    decos->PopulateButtons(catalogue.decos);
    decoColors->PopulateButtons(catalogue.decoColors);
}

void AnswerSteps::Ask(QuestState question, AnswerList& list, const ChallengeData::Names& options,
                      const std::string& answer) {
    manager.SetState(question);
    list.Offer(options);
    if (attempt.level.isTutorial) manager.Panels().Onboarding().ShowOnboarding(question, list.Find(answer));
}

// The state changes first, because the stage's test looks for a stir state while the routine runs.
void AnswerSteps::Stir(QuestState state, Routine stir, void (AnswerSteps::*next)()) {
    manager.SetState(state);
    manager.StartRoutine(RunStir(std::move(stir), next));
}

Routine AnswerSteps::RunStir(Routine stir, void (AnswerSteps::*next)()) {
    co_await std::move(stir);
    stage.InitStirPanel(false);
    // Checked after the wait, since the state can change while the stir runs; a stage that is no
    // longer active must not open the next question.
    if (stage.IsActive()) (this->*next)();
}

void AnswerSteps::ShowProtoSelection() {
    const ChallengeData& level = attempt.level;
    attempt.fastStir = !level.HasProtoOptions();
    if (attempt.fastStir) return StirProto(UNASKED_STIR_SECONDS);
    Ask(QuestState::ProtoSelect, *protos, level.protoOptions, level.protoAnswer);
}

void AnswerSteps::OnQuestProto(CreateElementButton& button) {
    attempt.userAnswers.protoAnswer = button.Element()->name;
    StirProto(STIR_SECONDS * stirDurationFactor);
}

// A colour that won't be asked comes with the base.
void AnswerSteps::StirProto(float duration) {
    const std::string& name = attempt.StirredProto();
    const Color color = attempt.level.HasProtoColorOptions() ? CreateData::Instance().allProtos.At(name).color
                                                             : TargetColor(attempt.level, name);
    Stir(QuestState::ProtoStir, PourProtoWithAnimation(stage, name, color, duration, attempt.fastStir),
         &AnswerSteps::ShowProtoColorsSelection);
}

void AnswerSteps::ShowProtoColorsSelection() {
    const ChallengeData& level = attempt.level;
    if (!level.HasProtoColorOptions()) return ShowDecoSelection();
    Ask(QuestState::ColorSelect, *colors, level.protoColorOptions, level.protoColorAnswer);
}

void AnswerSteps::OnQuestColor(CreateElementButton& button) {
    const CreateElementColor& color = *button.ProtoColor();
    attempt.userAnswers.protoColorAnswer = color.name;
    // Choosing no colour still passes through ColorStir, with a routine of its own, so both
    // choices lead on to the decoration the same way.
    Stir(QuestState::ColorStir,
         color.IsNone() ? CreateColorNoneCR(stage)
                        : CreateColorWithAnimation(stage, color.color, STIR_SECONDS * stirDurationFactor, COLOR_STIR),
         &AnswerSteps::ShowDecoSelection);
}

void AnswerSteps::ShowDecoSelection() {
    const ChallengeData& level = attempt.level;
    if (!level.HasDecoOptions()) return Finish();
    decoTitle->Get<Text>().text = level.HasDecoOptions2() ? "Choose Decoration #1" : "Choose Decoration";
    Ask(QuestState::ChildrenSelect, *decos, level.decoOptions, level.decoAnswer);
}

void AnswerSteps::OnQuestChildren(CreateElementButton& button) {
    const CreateElementDeco& deco = *button.Deco();
    attempt.userAnswers.decoAnswer = deco.name;
    // A player who closes the colour panel can pick another decoration, so the colour of the
    // earlier pick is cleared here and decoChoice starts afresh.
    attempt.userAnswers.decoColorAnswer.clear();
    decoChoice = {deco.IsNone() ? nullptr : &deco};
    // No decoration, or one for which Preview gives nothing, skips the colour panel and is stirred
    // at once without a colour.
    if (decoChoice.deco && DecoColorPanel::Preview(deco)) return OpenColorPanel();
    OnQuestChildColorDone();
}

// With nothing to choose, the player is given the level's own set.
void AnswerSteps::OpenColorPanel() {
    const ChallengeData& level = attempt.level;
    const bool offersChoice = level.HasDecoColorOptions() && !decoChoice.deco->childSingleColor;
    colorPanel->Show(*decoChoice.deco, offersChoice);
    decoColors->Offer(level.decoColorOptions);
    manager.Panels().Onboarding().SetShown(false);

    // Offer has to run before this, because FirstOffered looks at which buttons are active.
    // Without a choice, the level's own colour is found even if it isn't offered.
    CreateElementButton* preselected =
        offersChoice ? decoColors->FirstOffered() : decoColors->Find(level.decoColorAnswer);
    if (preselected) OnChangeChildColor(*preselected);
}

// Also called for the preselected button, so confirming without a tap still has a colour recorded.
void AnswerSteps::OnChangeChildColor(CreateElementButton& colorButton) {
    attempt.userAnswers.decoColorAnswer = colorButton.Element()->name;
    decoChoice.colors = colorButton.DecoColor();
    colorPanel->OnChangeChildColor(colorButton);
}

void AnswerSteps::OnQuestChildColorDone() {
    const int frames = static_cast<int>(DECO_STIR_FRAMES * stirDurationFactor);
    Stir(QuestState::ChildrenStir,
         CreateChildObjectsWithAnimation(stage, decoChoice, frames, attempt.recipeData, DECO_STIR),
         &AnswerSteps::Finish);
}

// The state is still ChildrenSelect here, as opening the panel didn't change it, so the question
// stays open for another pick.
void AnswerSteps::OnQuestChildrenColorClose() {
    RemovePreviewDeco();
    colorPanel->Hide();
    manager.Panels().Onboarding().SetShown(attempt.level.isTutorial);
}

void AnswerSteps::Finish() {
    RestoreBaseFeel(attempt.StirredProto());
    manager.ShowSummary();
}

}  // namespace quelmora
