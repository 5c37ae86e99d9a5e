#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace quelmora {

class Canvas;

/// The running canvases, in the order in which they stand in the tree.
std::vector<Canvas*> FindCanvases();

/// The topmost interface object that stops a finger at that screen point, or null.
Object* RaycastInterface(Vec2 screenPoint);

/// Between screen pixels and the space of an object under a canvas.
Vec2 ScreenToLocal(const Object& object, Vec2 screenPoint);
Vec2 LocalToScreen(const Object& object, Vec2 localPoint);

}  // namespace quelmora
