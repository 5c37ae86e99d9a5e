#pragma once

#include "engine/scene/object.h"

namespace quelmora {

/// The topmost interface object that stops a finger at that screen point, or null.
Object* RaycastInterface(Vec2 screenPoint);

}  // namespace quelmora
