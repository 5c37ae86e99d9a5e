#pragma once

#include <string_view>
#include <vector>

namespace quelmora {

/// What is done to the live slime shortly after the file of certain built-in slimes is read.
struct PresetTints {
    bool operator==(const PresetTints&) const = default;

    std::vector<int> colors;       ///< preset colours, from 1 to 6, in the order in which they are started
    bool changesMaterial = false;  ///< it gets the preset normal map
};

PresetTints PresetTintsOf(std::string_view slimeName);

}  // namespace quelmora
