/*
 * Joins a folder and an asset name, unless the name has a step that is refused.
 */
#include "core/record/asset_paths.h"

#include <algorithm>

#include "core/util/text.h"

namespace quelmora {

std::string AssetPath(std::string_view folder, std::string_view name) {
    // The length is spelled out because the view would otherwise end before the NUL.
    constexpr std::string_view FORBIDDEN("\\\0", 2);
    const std::vector<std::string> steps = GameUtils::Split(name, '/');
    const bool staysInside =
        name.find_first_of(FORBIDDEN) == std::string_view::npos &&
        std::none_of(steps.begin(), steps.end(), [](const std::string& step) { return step.empty() || step == ".."; });
    return staysInside ? std::string(folder).append(name) : std::string();
}

}  // namespace quelmora
