/*
 * Turns quest states and start sources into text by using the enum value as an index into a table
 * of names.
 */
#include "quests/quest_state.h"

#include <array>

namespace quelmora {

std::string ToString(QuestState state) {
    // Must keep the order of QuestState: value 3, ProtoStir, reads the fourth name.
    constexpr std::array NAMES{"Inactive",       "Preview",      "ProtoSelect", "ProtoStir", "ColorSelect", "ColorStir",
                               "ChildrenSelect", "ChildrenStir", "Summary",     "Complete",  "Reward",      "NoEnergy"};
    return NAMES.at(static_cast<std::size_t>(state));
}

std::string ToString(QuestStartSource source) {
    constexpr std::array NAMES{"DIY", "FunArea", "Gallery", "Success", "Retry", "GetCoins", "Notification"};
    return NAMES.at(static_cast<std::size_t>(source));
}

}  // namespace quelmora
