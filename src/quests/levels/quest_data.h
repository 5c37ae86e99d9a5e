#pragma once

#include <string_view>

#include "engine/scene/component.h"
#include "platform/support/singleton.h"
#include "quests/levels/challenge_data.h"

namespace quelmora {

class CreateElement;

/// The levels in their order. The last entry is never played: reaching it completes the quest.
class QuestData : public Component, public Singleton<QuestData> {
public:
    /// The level file's format. A file of another version is read all the same.
    static constexpr std::string_view FORMAT_VERSION = "1.0.0";
    /// The level file among the packaged data.
    static constexpr std::string_view READ_FILE_NAME = "Data/qd.json";
    /// Where the level editor writes the file; nothing in the game writes it.
    static constexpr std::string_view WRITE_FILE_NAME = "Assets/Resources/Data/qd.txt";

    int LastIndex() const { return static_cast<int>(levels.size()) - 1; }
    /// What winning the level unlocks, or null.
    static CreateElement* RewardOf(const ChallengeData& level);

    // When these fail they log why, and the levels stay as they were.
    void LoadLocal();
    void LoadData(std::string_view jsontxt);

    void VerifyLevels() const;
    /// Locks each reward behind its level.
    void UpdateCreateRewards() const;
    /// For whoever writes levels: gives a new identifier to each level that lacks one of its own.
    void VerifyUUIDs();

    std::vector<ChallengeData> levels;

private:
    void OnCreate() override { LoadLocal(); }
    void OnStart() override;
};

}  // namespace quelmora
