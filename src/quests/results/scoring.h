/*
 * Holds the marks of one attempt, one per level part, and derives the verdict from them.
 */
#pragma once

#include <array>

#include "quests/levels/challenge_data.h"

namespace quelmora {

enum class Mark { Right, Wrong, NotApplicable };

/// "right", "wrong" or "na".
std::string ToString(Mark mark);

struct QuestResults {
    bool IsRight() const;
    Mark Overall() const { return IsRight() ? Mark::Right : Mark::Wrong; }
    /// The marks joined by "-".
    std::string Breakdown() const;

    // All Right until CheckResults fills them, since Right is the enum's zero value.
    std::array<Mark, LEVEL_PARTS.size()> marks{};
};

QuestResults CheckResults(const ChallengeData& level, const ChallengeData& userAnswers);

}  // namespace quelmora
