#pragma once

#include <nlohmann/json_fwd.hpp>

#include "bake/textures/field.h"

namespace quelmora {

/// Turns the fields of one texture recipe into values.
class FieldRecipe {
public:
    /// `stir` is {"cells", "seed", "amount"}: the eddies along which the recipe's stirred layers are drawn out.
    explicit FieldRecipe(const nlohmann::json& stir);

    /// A number, a layer, or a list of those, which are added up. A layer is {"pattern", "amount"} with any of the
    /// `PatternSettings`, "stirred" (0 to 1) and "mask" (a field, clamped to 0..1, that multiplies it).
    Field Evaluate(const nlohmann::json& terms) const;

private:
    Field EvaluateLayer(const nlohmann::json& layer) const;

    Tile<Vec2> drift;
};

}  // namespace quelmora
