/*
 * Declares the builder of the hidden pack-opening panel and its animations.
 */
#pragma once

#include "engine/scene/object.h"

namespace quelmora {

void BuildCapsuleOpening(Object& overlays);

}  // namespace quelmora
