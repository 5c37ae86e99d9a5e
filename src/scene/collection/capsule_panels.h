#pragma once

#include "scene/stage.h"

namespace quelmora {

/// The widget in the selection's slot, the offer, the opening panel and the machine behind them.
void BuildCapsulePanels(const Stage& stage);

}  // namespace quelmora
