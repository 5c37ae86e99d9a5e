/*
 * Runs one table of cases through CheckResults, which marks a sheet of answers against a level's.
 * Sheet builds both sides, but only the level's gets options. Each row holds the marks expected
 * for the six parts in order, and a verdict that is right as long as no part is wrong.
 */
#include <gtest/gtest.h>

#include "quests/results/scoring.h"

namespace quelmora {
namespace {

/// Offers options for the parts whose letter in `asked` is not '-'.
ChallengeData Sheet(std::array<const char*, 6> answers, std::string_view asked = "------") {
    ChallengeData sheet;
    for (std::size_t i = 0; i < LEVEL_PARTS.size(); ++i) {
        sheet.*LEVEL_PARTS[i].answer = answers[i];
        // Having options is what makes a part count as asked; without them it is marked na.
        if (asked[i] != '-') sheet.*LEVEL_PARTS[i].options = {answers[i], "other"};
    }
    return sheet;
}

TEST(Scoring, MarksEachPartThatWasAsked) {
    const std::array full{"clay", "Red", "hearts", "Neon", "stars", "Frost"};
    // Where either side has None in the third or fifth place, the part after it is na, even if
    // asked and equal, as Neon is.
    const std::array bare{"clay", "Red", "None", "Neon", "None", "Frost"};
    const struct {
        ChallengeData level;
        ChallengeData answers;
        const char* breakdown;
        bool isRight;
    } cases[] = {
        {Sheet(full, "xxxxxx"), Sheet(full), "right-right-right-right-right-right", true},
        {Sheet(full), {}, "na-na-na-na-na-na", true},
        {Sheet(full, "x-----"), Sheet({"clay", "", "", "", "", ""}), "right-na-na-na-na-na", true},
        {Sheet(full, "xx----"), Sheet({"clay", "red", "", "", "", ""}), "right-wrong-na-na-na-na", false},
        {Sheet(full, "--xx--"), Sheet({"", "", "leaves", "Neon", "", ""}), "na-na-wrong-right-na-na", false},
        {Sheet(full, "--xx--"), Sheet({"", "", "hearts", "Frost", "", ""}), "na-na-right-wrong-na-na", false},
        {Sheet(full, "--xxxx"), Sheet(bare), "na-na-wrong-na-wrong-na", false},
        {Sheet(bare, "--xxxx"), Sheet(full), "na-na-wrong-na-wrong-na", false},
        {Sheet(bare, "--xx--"), Sheet({"", "", "None", "", "", ""}), "na-na-right-na-na-na", true},
        {Sheet(full, "----xx"), {}, "na-na-na-na-wrong-wrong", false},
    };
    for (const auto& each : cases) {
        const QuestResults results = CheckResults(each.level, each.answers);
        EXPECT_EQ(results.Breakdown(), each.breakdown);
        EXPECT_EQ(results.IsRight(), each.isRight) << each.breakdown;
    }
}

}  // namespace
}  // namespace quelmora
