#pragma once

#include "core/catalogue/element_kinds.h"
#include "creation/stirs/action_banner.h"
#include "creation/stirs/stir_stage.h"

namespace quelmora {

/// Turns a bowl of glue into the base slime, one ingredient after another. A base whose slime has more than one
/// material can't be stirred: that is logged, and the routine ends with the slime as it was loaded.
Routine CreateProtoWithAnimation(const StirStage& stage, const CreateElementProto& proto, Handle<ActionBanner> banner);

/// Switches off the particles of every ingredient.
void HideAllIngredients();

}  // namespace quelmora
