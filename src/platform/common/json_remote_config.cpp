/*
 * Load builds a fresh map and swaps it in at the end, so a text that fails to parse leaves the old
 * values in place; Poll announces the change later.
 */
#include "platform/common/json_remote_config.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace quelmora {

void JsonRemoteConfig::Load(std::string_view json) {
    const auto document = nlohmann::json::parse(json);
    if (!document.is_object()) throw std::runtime_error("the remote values are not a JSON object");

    using Limits = std::numeric_limits<int>;
    decltype(values) arrived;
    for (const auto& [key, value] : document.items()) {
        if (value.is_boolean()) {
            arrived[key] = value.get<bool>();
        } else if (value.is_number()) {
            // Clamped first, because casting a double outside the int range is undefined: 1e12
            // gives 2147483647, and 2.9 is cut to 2.
            arrived[key] = static_cast<int>(std::clamp<double>(value.get<double>(), Limits::min(), Limits::max()));
        } else {
            arrived[key] = value.is_string() ? value.get<std::string>() : value.dump();
        }
    }
    hasNews |= arrived != values;
    values = std::move(arrived);
}

void JsonRemoteConfig::Poll() {
    // Without a listener the news is kept for a later Poll.
    if (!hasNews || !updated.HasListeners()) return;
    hasNews = false;
    updated.Emit();
}

}  // namespace quelmora
