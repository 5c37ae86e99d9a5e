/*
 * Checks the level list of the quests, both as shipped and as replaced by hand-written JSON.
 * Loading goes through QuestData, which either takes over the new list or logs an error and keeps
 * the old one; later passes mark the rewarded elements as locked and repair the identifiers. A
 * listener on the log collects error messages, so tests can count them and compare their wording.
 */
#include <set>

#include "core/catalogue/create_data.h"
#include "engine/assets/assets.h"
#include "quests/levels/level_file.h"
#include "quests/levels/quest_data.h"
#include "quests/levels/verification.h"
#include "support/game_fixture.h"

namespace quelmora {
namespace {

class LevelsTest : public GameFixture {
protected:
    // Members are initialised before this body runs, so errors logged during these frames are
    // collected too. That is why tests that count errors clear the list first.
    LevelsTest() { player.Run("frames 5"); }

    static std::vector<ChallengeData>& Levels() { return QuestData::Instance().levels; }

    // Declared before the listener that appends to it, so it exists first and is destroyed last.
    std::vector<std::string> errors;
    Subscription listener = Log::Written().Subscribe([this](LogLevel level, std::string_view message) {
        if (level == LogLevel::Error) errors.emplace_back(message);
    });
};

TEST_F(LevelsTest, TheShippedLevelsAreSound) {
    player.Run("expect log Levels verification ended with 0 errors.");
    const std::string file = Assets::Instance().LoadText(QuestData::READ_FILE_NAME).value();
    EXPECT_EQ(ReadLevelFile(file).version, QuestData::FORMAT_VERSION);
    ASSERT_EQ(Levels().size(), 31U);
    std::set<std::string> names, uuids;
    for (const ChallengeData& level : Levels()) {
        // insert reports false in second for a duplicate, so a repeated name or identifier fails
        // here.
        EXPECT_TRUE(names.insert(level.levelName).second && uuids.insert(level.uuid).second) << level.levelName;
        EXPECT_TRUE(CreateData::Instance().GetCanisterById(level.canisterID)) << level.levelName;
        // Holds in both directions: a level with a reward type must resolve to an element, and a
        // level without one must not.
        EXPECT_EQ(level.rewardType != ChallengeData::RewardType::None, QuestData::RewardOf(level) != nullptr);
    }
}

TEST_F(LevelsTest, ABadFileIsOneErrorAndKeepsTheOldList) {
    // The texts go from no JSON at all to one field of the wrong type. In [{}, 3] the first entry
    // is acceptable and the second is not, so the old list must not be touched until the whole
    // file has been read.
    for (const char* text : {"", "{", "[]", R"({"challenges": [{}]})", R"({"version": "1", "challenges": [{}]})",
                             R"({"version": "one.two", "challenges": [{}]})", R"({"version": "1.0", "challenges": []})",
                             R"({"version": "1.0", "challenges": [{}, 3]})",
                             R"({"version": "1.0", "challenges": [{"protoOptions": "clay"}]})"}) {
        errors.clear();
        QuestData::Instance().LoadData(text);
        EXPECT_EQ(errors.size(), 1U) << text;
        EXPECT_EQ(Levels().size(), 31U) << text;
    }
    player.Run("expect log Cannot Read Quest Levels Data. Error:");
}

TEST_F(LevelsTest, AnyVersionLoadsAndTheLastLevelToRewardAnElementLocksIt) {
    QuestData::Instance().LoadData(R"({"version": "2.0", "challenges": [{},
        {"uuid": "twin", "decoAnswer": "orbeez", "rewardType": 2},
        {"uuid": "twin", "decoAnswer": "orbeez", "rewardType": 2}]})");
    QuestData::Instance().UpdateCreateRewards();
    // Entries 1 and 2 reward the same element; the later index, 2, wins.
    EXPECT_EQ(CreateData::Instance().allDecos.At("orbeez").questLevelUnlocking, 2);

    QuestData::Instance().VerifyUUIDs();
    // The empty identifier of entry 0 is filled with 22 characters. Of the twins, the first keeps
    // its identifier and the second gets a new one.
    EXPECT_EQ(Levels().at(0).uuid.size(), 22U);
    EXPECT_EQ(Levels().at(1).uuid, "twin");
    EXPECT_NE(Levels().at(2).uuid, "twin");
}

TEST_F(LevelsTest, VerificationNamesEachFault) {
    // Pairs a level holding one fault with the number Verify must return and the message it must
    // log. The last case is reported but counts as 0, so the return value alone doesn't tell
    // whether something was logged.
    const struct {
        ChallengeData level;
        int counted;
        const char* fault;
    } cases[] = {
        {{.protoOptions = {"mud"}, .protoAnswer = "mud"}, 1, "mud is invalid proto"},
        {{.protoColorOptions = {"Red"}, .protoColorAnswer = "Blue"}, 1, "answer proto color Blue is not in options"},
        {{.decoOptions = {"orbeez"}, .decoAnswer = "None"}, 1, "answer deco None is not in options"},
        {{.decoColorOptions2 = {"Red"}, .decoColorAnswer2 = "Red"}, 1, "Red is invalid deco color (Deco2)"},
        {{.decoOptions = {"orbeez"}, .decoAnswer = "orbeez", .decoOptions2 = {"orbeez"}, .decoAnswer2 = "orbeez"},
         1,
         "answer for Deco2 orbeez cannot be in the options of Deco1"},
        {{.decoOptions2 = {"__deco_fruit"},
          .decoAnswer2 = "__deco_fruit",
          .decoColorOptions2 = {"Neon"},
          .decoColorAnswer2 = "Neon"},
         0,
         "Deco2 __deco_fruit cannot have deco colors (marked as single color)."},
    };
    for (const auto& each : cases) {
        errors.clear();
        EXPECT_EQ(Verify(each.level, CreateData::Instance()), each.counted) << each.fault;
        // Comparing the whole list also rules out follow-up errors. The brackets are empty because
        // these levels have no name.
        EXPECT_EQ(errors, std::vector{std::string("Error in Level <> : ") + each.fault});
    }
    player.Run("expect log Error in Level");
}

}  // namespace
}  // namespace quelmora
