#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include "bake/textures/field_recipe.h"

namespace quelmora {
namespace {

/// The largest step from the row and the column before `line` to that row and column.
float LargestStep(const Field& field, int line) {
    float step = 0;
    for (int i = 0; i < TEXTURE_SIDE; ++i) {
        step = std::max({step, std::abs(field.At(i, line) - field.At(i, line - 1)),
                         std::abs(field.At(line, i) - field.At(line - 1, i))});
    }
    return step;
}

TEST(TextureRecipe, StirredPatternsRepeatWithoutASeam) {
    const FieldRecipe recipe({{"cells", 3}, {"amount", 0.05}});
    for (const char* pattern : {"noise", "folds", "lumps"}) {
        const Field field = recipe.Evaluate({{"pattern", pattern}, {"cells", {3, 5}}, {"rows", 3}, {"amount", 1}});
        // A flat field would have no seam either, so the pattern has to vary here.
        EXPECT_GT(LargestStep(field, 0), 0) << pattern;
        // The edge needn't match the inside exactly, but a step twice as large counts as a seam.
        EXPECT_LT(LargestStep(field, 0), 2 * LargestStep(field, 1)) << pattern;
    }
}

TEST(TextureRecipe, RefusesAnUnknownPatternAndOneWithoutCells) {
    const FieldRecipe recipe(nullptr);
    EXPECT_THROW(recipe.Evaluate({{"pattern", "tartan"}, {"cells", 3}, {"amount", 1}}), std::runtime_error);
    EXPECT_THROW(recipe.Evaluate({{"pattern", "noise"}, {"cells", 0}, {"amount", 1}}), std::runtime_error);
}

}  // namespace
}  // namespace quelmora
