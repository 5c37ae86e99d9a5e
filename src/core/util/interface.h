#pragma once

#include <string_view>

#include "engine/scene/object.h"
#include "platform/support/singleton.h"

namespace quelmora {

/// Marks the canvas under which panels are looked up by name.
class InterfaceRoot : public Component, public Singleton<InterfaceRoot> {};

namespace GameUtils {

/// Makes the scene's "Canvas" the root of `FindInCanvas`.
void FindInCanvasInit();

/// A missing object is an error.
Object& FindInCanvas(std::string_view name);

/// Renames the object before destroying it, so that nothing finds it by name in the rest of the frame.
void SafeDestroy(Object& object);

bool IsWorldVectorInScreen(Vec3 point);
bool IsWorldVectorOverGUI(Vec3 point);

}  // namespace GameUtils

}  // namespace quelmora
