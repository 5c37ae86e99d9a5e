/*
 * Lists the states of a creation and gives each its name as text.
 */
#pragma once

#include <array>
#include <string>

namespace quelmora {

enum class CreateState {
    Inactive,
    ProtoSelect,
    ProtoStir,
    GreenSelect,
    ColorSelect,
    ColorStir,
    ChildrenSelect,
    ChildrenStir,
    CanisterSelect,
    LabelSelect,
};

inline std::string ToString(CreateState state) {
    // Looked up by position, so it must keep the order of the enum; a value past its end makes
    // at() throw.
    constexpr std::array NAMES{"Inactive",  "ProtoSelect",    "ProtoStir",    "GreenSelect",    "ColorSelect",
                               "ColorStir", "ChildrenSelect", "ChildrenStir", "CanisterSelect", "LabelSelect"};
    return NAMES.at(static_cast<std::size_t>(state));
}

}  // namespace quelmora
