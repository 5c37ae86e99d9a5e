#pragma once

#include "scene/stage.h"

namespace quelmora {

/// The share dialog, its first-time explanation, and the off-screen studio where the share image is taken.
void BuildSharePanels(const Stage& stage);

}  // namespace quelmora
