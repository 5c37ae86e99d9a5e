#pragma once

#include <functional>

namespace quelmora {

/// Where the sheet's luck comes from.
struct Chance {
    std::function<float(float min, float max)> uniform;
    /// From `min` up to but not including `end`.
    std::function<int(int min, int end)> integer;
};

}  // namespace quelmora
