/*
 * Adds to a stored integer by reading it, limiting the sum and writing it back through the store's
 * own virtual methods.
 */
#include "platform/settings_store.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace quelmora {

int SettingsStore::AddInt(std::string_view key, int amount) {
    using Limits = std::numeric_limits<int>;
    // The sum is taken in 64 bits, where two ints can't overflow: 2147483647 + 1 becomes
    // 2147483648 and is then cut back to 2147483647.
    const auto sum = std::clamp<std::int64_t>(std::int64_t{GetInt(key)} + amount, Limits::min(), Limits::max());
    SetInt(key, static_cast<int>(sum));
    return static_cast<int>(sum);
}

}  // namespace quelmora
