/*
 * Names the phases of a quest level and the places it can start from, and tells the phases that
 * wait for an answer from those that stir.
 */
#pragma once

#include <string>

namespace quelmora {

// ToString indexes its names by these values, so a new state needs a name at the same position.
enum class QuestState {
    Inactive,
    Preview,
    ProtoSelect,
    ProtoStir,
    ColorSelect,
    ColorStir,
    ChildrenSelect,
    ChildrenStir,
    Summary,
    Complete,
    Reward,
    NoEnergy,
};

enum class QuestStartSource { DIY, FunArea, Gallery, Success, Retry, GetCoins, Notification };

// As events spell them.
std::string ToString(QuestState state);
std::string ToString(QuestStartSource source);

/// A question is waiting for its answer.
inline bool IsSelectState(QuestState state) {
    return state == QuestState::ProtoSelect || state == QuestState::ColorSelect || state == QuestState::ChildrenSelect;
}

inline bool IsStirState(QuestState state) {
    return state == QuestState::ProtoStir || state == QuestState::ColorStir || state == QuestState::ChildrenStir;
}

}  // namespace quelmora
