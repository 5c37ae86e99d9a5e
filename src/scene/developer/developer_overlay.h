#pragma once

#include "scene/stage.h"

namespace quelmora {

/// Builds nothing unless the game was started with --developer.
void BuildDeveloperOverlay(const Stage& stage);

}  // namespace quelmora
