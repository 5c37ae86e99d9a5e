#pragma once

#include <string_view>

#include "quests/levels/challenge_data.h"

namespace quelmora {

struct QuestDataContainer {
    std::string version;
    std::vector<ChallengeData> challenges;
};

/// Throws when the text is no level file. Any version is accepted, as long as it is one: the format has kept its
/// keys and their meaning since `QuestData::FORMAT_VERSION`.
QuestDataContainer ReadLevelFile(std::string_view json);

}  // namespace quelmora
