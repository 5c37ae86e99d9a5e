#pragma once

#include <cstddef>

#include "creation/stirs/stir_stage.h"
#include "platform/support/log.h"

namespace quelmora {

/// Where the colour stirs of a creation and of a quest differ.
struct ColorStirRules {
    std::size_t mostMaterials;  ///< a slime with more is left as it is, with a line of that level in the log
    LogLevel refusal;
    bool hintsDuringDrop;
    bool hidesHintAtEnd;
};

/// A drop of the colour falls into the slime, and `duration` seconds of stirring spread it.
Routine CreateColorWithAnimation(const StirStage& stage, Color newColor, float duration, ColorStirRules rules);

/// The pause that stands in for the stir when the slime keeps its colour.
inline Routine CreateColorNoneCR(const StirStage& stage) { return stage.Pause(0.5f); }

}  // namespace quelmora
