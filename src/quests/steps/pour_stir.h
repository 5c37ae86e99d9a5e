#pragma once

#include <string>

#include "creation/stirs/stir_stage.h"
#include "engine/math/color.h"

namespace quelmora {

/// Pours the base into the bowl, runny and smooth, and lets `duration` seconds of stirring firm it up.
/// With `skipStir` that takes no finger.
Routine PourProtoWithAnimation(const StirStage& stage, std::string protoName, Color color, float duration,
                               bool skipStir);

}  // namespace quelmora
