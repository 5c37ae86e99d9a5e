#pragma once

#include "core/catalogue/create_element.h"
#include "core/record/slime_recipe_data.h"
#include "core/usage/analytics.h"
#include "creation/create_state.h"

namespace quelmora {

/// What a creation reports to analytics.
namespace CreateEvents {

/// Its count is the number of completed creations.
constexpr std::string_view CREATE_DONE_KEY = "CreateDone";

void Started();
void StateChanged(CreateState left, CreateState entered, float seconds);
void SelectionExpanded(CreateState state);
void Done(const SlimeRecipeData& recipe, const std::string& label);
void Cancelled(CreateState state, const SlimeRecipeData& recipe, const std::string& label);
void AnalyticsPurchase(std::string_view eventName, const CreateElement& element, EventData extra = {});

}  // namespace CreateEvents

}  // namespace quelmora
