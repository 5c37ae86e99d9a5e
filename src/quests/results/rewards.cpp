#include "quests/results/rewards.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/catalogue/create_element.h"
#include "core/economy/economics.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "platform/settings_store.h"
#include "quests/levels/quest_data.h"
#include "shell/screens/slime_switcher.h"
#include "slime/slime_directory.h"
#include "slime/slimer.h"

namespace quelmora {

namespace {

void ReplaceGift(const SlimeUIElement& gift, const std::string& successor) {
    if (SlimeSwitcher::SavedSlimeName() == gift.name) {
        Settings().SetString(SlimeSwitcher::SLIME_NAME_KEY, successor);
        Settings().Save();
    }
    try {
        Slimer::DeleteSlime(gift);
    } catch (const FileError& error) {
        Log::Warning("The gift stays beside the quest's slime: {}", error.what());
    }
    SlimeDirectory::Instance().CreateSlimeList();
}

}  // namespace

int StoredLevelIndex() {
    return std::max(0, std::min(Settings().GetInt(CURRENT_LEVEL_KEY), QuestData::Instance().LastIndex()));
}

CreateElement* PromoteLevelAndUnlockRewards(const QuestAttempt& attempt) {
    const bool questsUnlockElements = Economics::EconomicsMode() <= Economics::Mode::Legacy;
    CreateElement* reward = questsUnlockElements ? QuestData::RewardOf(attempt.level) : nullptr;
    const bool isUnlockedNow = reward && reward->QuestUnlock();
    Economics::Instance().QuestCreditAward();

    Settings().SetInt(CURRENT_LEVEL_KEY, (attempt.levelIndex + 1) % (QuestData::Instance().LastIndex() + 1));
    Settings().Save();
    return isUnlockedNow ? reward : nullptr;
}

void SaveQuestSlime(const QuestAttempt& attempt, const std::optional<SlimeUIElement>& namesake) {
    Slimer& slimer = Slimer::Instance();
    slimer.recipeData = attempt.recipeData;
    slimer.slimeUUID = attempt.level.uuid;
    slimer.displayLabel = attempt.level.levelName;
    if (namesake && !namesake->IsDeleteable()) return;

    // The gift goes only once the result is safe, or a full disk would lose both.
    const bool isSaved = slimer.InitSlimeAndSave(false, true, true, fmt::format("{:05}_", attempt.LevelNumber()));
    if (isSaved && namesake) ReplaceGift(*namesake, slimer.slimeName);
}

}  // namespace quelmora
