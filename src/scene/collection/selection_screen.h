/*
 * Declares the call that builds the slime selection and its dialogs.
 */
#pragma once

#include "scene/stage.h"

namespace quelmora {

void BuildSelectionScreen(const Stage& stage);

}  // namespace quelmora
