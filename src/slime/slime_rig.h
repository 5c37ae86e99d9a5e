#pragma once

#include "engine/scene/object.h"

namespace quelmora {

/// Builds the object "Slime" with its `Slimer`, and the cameras, lights and sound sources that it works with.
/// The sheet stays empty until a slime is loaded.
Object& BuildSlime(Object& root);

}  // namespace quelmora
