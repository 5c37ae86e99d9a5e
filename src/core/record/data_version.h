#pragma once

#include <array>
#include <cstdint>

namespace quelmora {

/// Major, minor and patch. Versions compare in that order.
using DataVersion = std::array<std::uint8_t, 3>;

constexpr DataVersion CURRENT_DATA_VERSION{2, 6, 0};

}  // namespace quelmora
