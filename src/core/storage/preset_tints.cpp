/*
 * Finds the tints of a built-in slime by its exact name; other names get no colours and no
 * material change.
 */
#include "core/storage/preset_tints.h"

#include <utility>

namespace quelmora {

namespace {

constexpr std::pair<std::string_view, int> PRESET_COLORS[] = {
    {"glow-red", 1},   {"orange", 1},       {"transpar-01", 1}, {"styro3", 1},     {"metal", 1},
    {"trans-blue", 2}, {"styro2", 3},       {"gold", 4},        {"foam-styro", 4}, {"clear_blue", 4},
    {"muddy", 4},      {"clear_purple", 4}, {"oils", 5},        {"iron", 6},       {"clear_purple", 6},
};

}  // namespace

PresetTints PresetTintsOf(std::string_view slimeName) {
    PresetTints tints{.changesMaterial = slimeName == "rainbow"};
    // The search goes on after a match, as a name can have several rows: "clear_purple" gives 4,
    // then 6.
    for (const auto& [name, color] : PRESET_COLORS) {
        if (name == slimeName) tints.colors.push_back(color);
    }
    return tints;
}

}  // namespace quelmora
