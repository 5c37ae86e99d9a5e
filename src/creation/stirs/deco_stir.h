#pragma once

#include "core/catalogue/element_kinds.h"
#include "core/record/slime_recipe_data.h"
#include "creation/stirs/stir_stage.h"

namespace quelmora {

struct DecoChoice {
    /// Null for "None". Any other is already being previewed as the slime's current decoration.
    const CreateElementDeco* deco = nullptr;

    /// Null for a decoration without materials.
    const CreateElementDecoColor* colors = nullptr;
};

/// Where the decoration stirs of a creation and of a quest differ.
struct DecoStirRules {
    bool showsPanelForNone;
    bool hidesHintAtEnd;
};

/// Adds the choice to the recipe, and drops its pieces where the finger stirs, over about that many frames.
/// The stir panel stays up.
Routine CreateChildObjectsWithAnimation(const StirStage& stage, DecoChoice choice, int frames, SlimeRecipeData& recipe,
                                        DecoStirRules rules);

}  // namespace quelmora
