#pragma once

#include <vector>

#include "core/storage/slime_ui_element.h"
#include "quests/quest_attempt.h"

namespace quelmora {

class CreateElement;

constexpr std::string_view CURRENT_LEVEL_KEY = "QuestCurrentLevel";
/// The index of a won level whose slime is being kept and whose coins have not landed yet.
constexpr std::string_view WIN_PENDING_KEY = "QuestWinPending";

/// The level to play next, whatever the store holds.
int StoredLevelIndex();

/// Pays for a won level and moves on to the next. Returns the element that this has unlocked, if any.
CreateElement* PromoteLevelAndUnlockRewards(const QuestAttempt& attempt);

/// Keeps the live slime as the level's result, and returns whether the win may move the level on. It is false when the
/// win's mark could not be written to the settings (and then nothing is written), or when the slime could not be
/// stored. `namesakes` are the gallery's entries with the level's identifier: gifts make way for the result, and any
/// other is kept in its place.
bool SaveQuestSlime(const QuestAttempt& attempt, const std::vector<SlimeUIElement>& namesakes);

/// Completes a win that the end of the last run cut short, or forgets it when its slime never got to the disk.
/// `namesakes` are the gallery's entries with `InterruptedWinUuid`. The start has it done by
/// `QuestManager::SettleInterruptedWin`.
void SettleInterruptedWin(const std::vector<SlimeUIElement>& namesakes);

/// The identifier of the slime that `SettleInterruptedWin` looks for, or empty when no win is pending.
std::string InterruptedWinUuid();

}  // namespace quelmora
