#include "quests/results/rewards.h"

#include <algorithm>
#include <optional>
#include <string>

#include <fmt/format.h>

#include "core/catalogue/create_element.h"
#include "core/economy/award_mark.h"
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

/// The index of the won level.
constexpr AwardMark<int> WIN_MARK{WIN_PENDING_KEY};

void ReplaceGift(const SlimeUIElement& gift, const std::string& successor) {
    if (SlimeSwitcher::SavedSlimeName() == gift.name) {
        Settings().SetString(SlimeSwitcher::SLIME_NAME_KEY, successor);
        // The next start would look for the gift.
        if (!Settings().Save()) return Log::Warning("The gift stays beside the quest's slime until the settings save");
    }
    try {
        Slimer::DeleteSlime(gift);
    } catch (const FileError& error) {
        Log::Warning("The gift stays beside the quest's slime: {}", error.what());
    }
}

bool IsKept(const SlimeUIElement& namesake) { return !namesake.IsDeleteable(); }

/// The player's own slime of the level, or a built-in one, whichever came first.
const SlimeUIElement* KeptOf(const std::vector<SlimeUIElement>& namesakes) {
    const auto kept = std::ranges::find_if(namesakes, IsKept);
    return kept == namesakes.end() ? nullptr : &*kept;
}

void ReplaceGifts(const std::vector<SlimeUIElement>& namesakes, const std::string& successor) {
    bool isReplaced = false;
    for (const SlimeUIElement& namesake : namesakes) {
        if (IsKept(namesake)) continue;
        ReplaceGift(namesake, successor);
        isReplaced = true;
    }
    if (isReplaced) SlimeDirectory::Instance().CreateSlimeList();
}

int NextIndex(int levelIndex) { return (levelIndex + 1) % (QuestData::Instance().LastIndex() + 1); }

void AwardCoins(int levelIndex) { Economics::Instance().QuestCreditAward(WIN_MARK.Landing(levelIndex)); }

CreateElement* Promote(int levelIndex, const ChallengeData& level) {
    const bool questsUnlockElements = Economics::EconomicsMode() <= Economics::Mode::Legacy;
    CreateElement* reward = questsUnlockElements ? QuestData::RewardOf(level) : nullptr;
    const bool isUnlockedNow = reward && reward->QuestUnlock();
    AwardCoins(levelIndex);

    Settings().SetInt(CURRENT_LEVEL_KEY, NextIndex(levelIndex));
    Settings().Save();
    return isUnlockedNow ? reward : nullptr;
}

}  // namespace

int StoredLevelIndex() {
    return std::max(0, std::min(Settings().GetInt(CURRENT_LEVEL_KEY), QuestData::Instance().LastIndex()));
}

CreateElement* PromoteLevelAndUnlockRewards(const QuestAttempt& attempt) {
    return Promote(attempt.levelIndex, attempt.level);
}

// The win is marked before the files are written: a run that ends between the slime and the promotion leaves the
// mark, and the next start completes the win from what it finds on the disk.
bool SaveQuestSlime(const QuestAttempt& attempt, const std::vector<SlimeUIElement>& namesakes) {
    Slimer& slimer = Slimer::Instance();
    slimer.recipeData = attempt.recipeData;
    slimer.slimeUUID = attempt.level.uuid;
    slimer.displayLabel = attempt.level.levelName;

    if (!WIN_MARK.Mark(attempt.levelIndex)) {
        // The mark couldn't be written, so nothing is: without it a file of the level could outlive a promotion that
        // never reached the store.
        slimer.saveFailed.Emit(Settings().LastProblem());
        return false;
    }
    if (KeptOf(namesakes)) return true;

    // The gifts go only once the result is safe, or a full disk would lose both.
    if (!slimer.InitSlimeAndSave(false, true, true, fmt::format("{:05}_", attempt.LevelNumber()))) {
        WIN_MARK.Withdraw();
        return false;
    }
    ReplaceGifts(namesakes, slimer.slimeName);
    return true;
}

std::string InterruptedWinUuid() {
    const std::optional<int> won = WIN_MARK.Marked();
    // The last entry is never played, so it is never won.
    if (!won || *won < 0 || *won >= QuestData::Instance().LastIndex()) return {};
    return QuestData::Instance().levels[*won].uuid;
}

void SettleInterruptedWin(const std::vector<SlimeUIElement>& namesakes) {
    const std::optional<int> won = WIN_MARK.Marked();
    if (!won) return;
    const int stored = Settings().GetInt(CURRENT_LEVEL_KEY);
    const SlimeUIElement* kept = KeptOf(namesakes);
    if (InterruptedWinUuid().empty() || (stored != *won && stored != NextIndex(*won))) {
        Log::Warning("A won level's mark didn't match the quest's progress: {}", *won);
        WIN_MARK.Withdraw();
    } else if (stored == NextIndex(*won)) {
        Log::Info("Paying for level {}, won in the last run", *won + 1);
        AwardCoins(*won);
    } else if (kept) {
        Log::Info("Completing level {}, won in the last run", *won + 1);
        if (kept->isUser) ReplaceGifts(namesakes, kept->name);
        Promote(*won, QuestData::Instance().levels[*won]);
    } else {
        Log::Info("Level {} was won as the last run ended, and its slime was lost: it is offered again", *won + 1);
        WIN_MARK.Withdraw();
    }
}

}  // namespace quelmora
