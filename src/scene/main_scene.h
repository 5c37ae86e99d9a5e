#pragma once

#include "engine/scene/object.h"

namespace quelmora {

/// The one scene that the whole game plays in.
void BuildMainScene(Object& root);

}  // namespace quelmora
