#pragma once

#include "core/record/slime_recipe_data.h"
#include "platform/analytics_service.h"
#include "quests/levels/challenge_data.h"

namespace quelmora {

/// One try at a level.
struct QuestAttempt {
    int LevelNumber() const { return levelIndex + 1; }
    std::string Title() const { return "Level " + std::to_string(LevelNumber()); }
    /// The base that is in the bowl.
    const std::string& StirredProto() const {
        return level.HasProtoOptions() ? userAnswers.protoAnswer : level.protoAnswer;
    }
    /// An event's parameters, after those that name the level.
    EventData Describe(EventData details = {}) const {
        details.insert(details.begin(), {{"levelIndex", std::to_string(levelIndex)}, {"levelName", level.levelName}});
        return details;
    }

    int levelIndex = 0;
    ChallengeData level;
    ChallengeData userAnswers;
    SlimeRecipeData recipeData;
    float levelTimer = 0;
    bool previewPlayed = false;  ///< the player touched the target
    bool fastStir = false;       ///< the base wasn't asked, and stirs itself in
};

}  // namespace quelmora
