#pragma once

#include "creation/stirs/deco_color_panel.h"
#include "creation/stirs/deco_stir.h"
#include "creation/stirs/stir_stage.h"
#include "quests/quest_attempt.h"
#include "quests/quest_state.h"
#include "quests/steps/answer_list.h"

namespace quelmora {

class QuestManager;

/// A level's questions in turn: base, colour, decoration. Each answer is stirred in before the next is asked.
class AnswerSteps {
public:
    AnswerSteps(QuestManager& manager, QuestAttempt& attempt, Object& mainPanel);

    void PopulateButtons();
    /// Readies the colour panel's piece pictures to be drawn at the size of the decoration's pieces.
    void DuplicateDecoPreviews() const { colorPanel->DuplicateDecoPreviews(); }
    void ShowProtoSelection();

    void OnQuestProto(CreateElementButton& button);
    void OnQuestColor(CreateElementButton& button);
    void OnQuestChildren(CreateElementButton& button);
    void OnChangeChildColor(CreateElementButton& colorButton);
    void OnQuestChildColorDone();
    void OnQuestChildrenColorClose();

    float stirDurationFactor = 1;

private:
    void ShowProtoColorsSelection();
    void ShowDecoSelection();
    void Ask(QuestState question, AnswerList& list, const ChallengeData::Names& options, const std::string& answer);
    void StirProto(float duration);
    void OpenColorPanel();
    void Stir(QuestState state, Routine stir, void (AnswerSteps::*next)());
    Routine RunStir(Routine stir, void (AnswerSteps::*next)());
    void Finish();

    QuestManager& manager;
    QuestAttempt& attempt;
    StirStage stage;
    Handle<AnswerList> protos;
    Handle<AnswerList> colors;
    Handle<AnswerList> decos;
    Handle<AnswerList> decoColors;
    Handle<DecoColorPanel> colorPanel;
    Handle<Object> decoTitle;
    DecoChoice decoChoice;
};

}  // namespace quelmora
