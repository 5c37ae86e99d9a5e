#pragma once

#include "core/record/slime_recipe_data.h"
#include "engine/scene/component.h"
#include "platform/support/singleton.h"

namespace quelmora {

/// Shows what a slime was made of.
class RecipePanel : public Component, public Singleton<RecipePanel> {
public:
    /// Does nothing for a recipe that isn't valid.
    void Show(const SlimeRecipeData& recipe);

private:
    void ShowDecoration(const SlimeRecipeData& recipe, int index);
};

}  // namespace quelmora
