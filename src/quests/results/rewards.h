#pragma once

#include <optional>

#include "core/storage/slime_ui_element.h"
#include "quests/quest_attempt.h"

namespace quelmora {

class CreateElement;

constexpr std::string_view CURRENT_LEVEL_KEY = "QuestCurrentLevel";

/// The level to play next, whatever the store holds.
int StoredLevelIndex();

/// Pays for a won level and moves on to the next. Returns the element that this has unlocked, if any.
CreateElement* PromoteLevelAndUnlockRewards(const QuestAttempt& attempt);

/// Keeps the live slime as the level's result. `namesake` is the gallery's entry with the level's identifier:
/// a gift makes way for the result, and any other is kept in its place.
void SaveQuestSlime(const QuestAttempt& attempt, const std::optional<SlimeUIElement>& namesake);

}  // namespace quelmora
