#pragma once

#include "bake/sounds/recipe.h"
#include "platform/audio_output.h"

namespace quelmora {

/// The same recipe always gives the same samples. What rings past the end of a loop is heard at its start.
MonoSamples MixSound(const SoundRecipe& recipe);

}  // namespace quelmora
