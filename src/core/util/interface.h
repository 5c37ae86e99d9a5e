#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/scene/object.h"
#include "platform/support/singleton.h"

namespace quelmora {

/// Marks the canvas under which panels are looked up by name.
class InterfaceRoot : public Component, public Singleton<InterfaceRoot> {
public:
    /// An index of panels by name, which nothing fills: every look-up searches. Start-up empties it as it ends.
    std::map<std::string, Handle<Object>, std::less<>> canvasItems;
};

namespace GameUtils {

/// Makes the scene's "Canvas" the root of `FindInCanvas`.
void FindInCanvasInit();

/// A missing object is an error.
Object& FindInCanvas(std::string_view name);
/// At the end of start-up, when every panel has been found.
void FindInCanvasFinalize();

/// Renames the object before destroying it, so that nothing finds it by name in the rest of the frame.
void SafeDestroy(Object& object);

bool IsWorldVectorInScreen(Vec3 point);
bool IsWorldVectorOverGUI(Vec3 point);

}  // namespace GameUtils

}  // namespace quelmora
