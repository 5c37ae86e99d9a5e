/*
 * Declares the builders for the two gift screens, wrapping one and receiving one.
 */
#pragma once

#include "scene/stage.h"

namespace quelmora {

void BuildGiftWrapping(const Stage& stage);
void BuildGiftReceipt(const Stage& stage);

}  // namespace quelmora
