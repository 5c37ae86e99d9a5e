#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/math/color.h"

namespace quelmora {

/// The choices that made a slime, by their names in the catalogue. Only a file can lack one of the lists.
struct SlimeRecipeData {
    using Names = std::vector<std::string>;

    /// The colours of that decoration.
    std::vector<Color> DecoColorsList(int index) const;

    bool operator==(const SlimeRecipeData&) const = default;

    std::string proto;
    std::string color;
    std::optional<Names> decos = Names{};
    std::optional<Names> decoColors = Names{};
    std::optional<Names> decoColorsReal = Names{};  ///< for each decoration, RRGGBBAA texts joined with ","
};

}  // namespace quelmora
