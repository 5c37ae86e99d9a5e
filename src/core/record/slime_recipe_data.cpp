/*
 * Splits one decoration's joined hex text at the commas and parses the parts in order.
 */
#include "core/record/slime_recipe_data.h"

#include "core/util/colors.h"
#include "core/util/text.h"

namespace quelmora {

// Throws if the list is absent or has no such index.
std::vector<Color> SlimeRecipeData::DecoColorsList(int index) const {
    std::vector<Color> colors;
    for (const std::string& hex : GameUtils::Split(decoColorsReal.value().at(index), ',')) {
        colors.push_back(GameUtils::HexToColor(hex));
    }
    return colors;
}

}  // namespace quelmora
