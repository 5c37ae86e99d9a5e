#pragma once

#include "scene/kit/kit.h"
#include "scene/stage.h"

namespace quelmora {

/// "QuestPanel", "GetCoinsPanel", the levels and the quest's manager.
void BuildQuests(const Stage& stage);

// Its parts, a file for each group. All but the last build under the quest panel.
void BuildQuestPreview(Object& panel);
void BuildQuestSplash(Object& panel);
void BuildQuestSteps(Object& panel);
void BuildQuestTipButton(Object& panel);
void BuildQuestTipPanels(Object& panel);
/// Takes in the coin collector's usual source, from which the level's coins fly.
void BuildQuestSummary(Object& panel, Object& coinsSource);
void BuildQuestReward(Object& panel);
void BuildQuestComplete(Object& panel);
void BuildQuestDialogs(Object& panel);
void BuildGetCoinsPanel(Object& dialogs);

/// Turning beams of light, to lay behind a prize.
Object& Sunburst(Object& parent, const Placement& placement, Color color);

}  // namespace quelmora
