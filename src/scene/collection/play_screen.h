/*
 * Declares the one call that builds the play screen on a Stage.
 */
#pragma once

#include "scene/stage.h"

namespace quelmora {

void BuildPlayScreen(const Stage& stage);

}  // namespace quelmora
