#pragma once

#include "bake/slimes/studio.h"
#include "core/record/slime_data.h"

namespace quelmora {

/// A little heap of a decoration's pieces.
Pixels PhotographHeap(Studio& studio, const DecoElementData& decoration, int side);

}  // namespace quelmora
