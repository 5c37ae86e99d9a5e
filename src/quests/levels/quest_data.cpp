/*
 * Fills the list of levels from the packaged file and ties it to the catalogue. Loading happens on
 * creation; checking the levels and marking their rewards wait for the start, when the list is
 * there to walk through. Faults found by the check are logged and don't keep a level out of the
 * list.
 */
#include "quests/levels/quest_data.h"

#include <set>

#include "core/catalogue/create_data.h"
#include "core/util/encoding.h"
#include "engine/assets/assets.h"
#include "engine/math/random.h"
#include "platform/support/log.h"
#include "quests/levels/level_file.h"
#include "quests/levels/verification.h"

namespace quelmora {

namespace {

void ReportUnreadable(std::string_view reason) { Log::Error("Cannot Read Quest Levels Data. Error: {}", reason); }

}  // namespace

void QuestData::OnStart() {
    VerifyLevels();
    UpdateCreateRewards();
}

// The reward is the target's own base or first decoration, looked up by the answer's name. The
// second decoration can't be one.
CreateElement* QuestData::RewardOf(const ChallengeData& level) {
    const CreateData& catalogue = CreateData::Instance();
    if (level.rewardType == ChallengeData::RewardType::Proto) return catalogue.allProtos.Find(level.protoAnswer);
    if (level.rewardType == ChallengeData::RewardType::Deco) return catalogue.allDecos.Find(level.decoAnswer);
    return nullptr;
}

void QuestData::LoadLocal() {
    Log::Info("Loading quest data from {}...", WRITE_FILE_NAME);
    const std::optional<std::string> text = Assets::Instance().LoadText(READ_FILE_NAME);
    if (!text) return ReportUnreadable(fmt::format("{} is missing", READ_FILE_NAME));
    LoadData(*text);
}

void QuestData::LoadData(std::string_view jsontxt) {
    try {
        // The assignment comes after the whole text has been read, so a throw leaves the old list
        // untouched.
        levels = ReadLevelFile(jsontxt).challenges;
    } catch (const std::exception& error) {
        ReportUnreadable(error.what());
    }
}

void QuestData::VerifyLevels() const {
    int faults = 0;
    for (const ChallengeData& level : levels) faults += Verify(level, CreateData::Instance());
    Log::Info("Levels verification ended with {} errors.", faults);
}

void QuestData::UpdateCreateRewards() const {
    for (std::size_t index = 0; index < levels.size(); ++index) {
        // Indexes rise, so if two levels reward the same element, the later one is kept.
        if (CreateElement* reward = RewardOf(levels[index])) reward->questLevelUnlocking = static_cast<int>(index);
    }
}

void QuestData::VerifyUUIDs() {
    std::set<std::string> seen;
    for (ChallengeData& level : levels) {
        // The first holder of an identifier keeps it: A, A, B becomes A, new, B.
        if (level.uuid.empty() || seen.contains(level.uuid))
            level.uuid = GameUtils::Base64UriSafeEncode(Random::NewUuid());
        seen.insert(level.uuid);
    }
}

}  // namespace quelmora
