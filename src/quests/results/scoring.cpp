/*
 * Compares a player's answers with the level's part by part, giving one mark per entry of
 * LEVEL_PARTS in that order.
 */
#include "quests/results/scoring.h"

#include <algorithm>

#include "core/catalogue/create_element.h"

namespace quelmora {

namespace {

// A decoration's colour isn't marked when either side has no decoration: a player who wrongly
// picks none gets one Wrong for the decoration, not a second for its colour.
Mark Score(const LevelPart& part, const ChallengeData& level, const ChallengeData& answers) {
    const bool colorsNothing =
        part.deco && (level.*part.deco == CreateElement::NONE || answers.*part.deco == CreateElement::NONE);
    if ((level.*part.options).empty() || colorsNothing) return Mark::NotApplicable;
    return level.*part.answer == answers.*part.answer ? Mark::Right : Mark::Wrong;
}

}  // namespace

std::string ToString(Mark mark) { return mark == Mark::Right ? "right" : mark == Mark::Wrong ? "wrong" : "na"; }

// Parts that don't apply don't count against the player.
bool QuestResults::IsRight() const { return std::ranges::count(marks, Mark::Wrong) == 0; }

std::string QuestResults::Breakdown() const {
    std::string text;
    for (const Mark mark : marks) text += (text.empty() ? "" : "-") + ToString(mark);
    return text;
}

QuestResults CheckResults(const ChallengeData& level, const ChallengeData& userAnswers) {
    QuestResults results;
    std::ranges::transform(LEVEL_PARTS, results.marks.begin(),
                           [&](const LevelPart& part) { return Score(part, level, userAnswers); });
    return results;
}

}  // namespace quelmora
