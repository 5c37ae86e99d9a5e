/*
 * Looks up panels below the scene's "Canvas" and tests where world points fall on the screen.
 * FindInCanvasInit must come before the other FindInCanvas functions, which reach the canvas
 * through the InterfaceRoot it adds.
 */
#include "core/util/interface.h"

#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/raycast.h"

namespace quelmora {

void GameUtils::FindInCanvasInit() { SceneObject("Canvas").GetOrAdd<InterfaceRoot>(); }

Object& GameUtils::FindInCanvas(std::string_view name) { return InterfaceRoot::Instance().GetObject().DeepChild(name); }

void GameUtils::FindInCanvasFinalize() { InterfaceRoot::Instance().canvasItems.clear(); }

void GameUtils::SafeDestroy(Object& object) {
    constexpr std::string_view DESTROYED_NAME_SUFFIX = "!Old";
    object.name += DESTROYED_NAME_SUFFIX;
    object.Destroy();
}

bool GameUtils::IsWorldVectorInScreen(Vec3 point) {
    // Viewport coordinates run from 0 to 1 along each axis of the view.
    return Rect{Vec2(0), Vec2(1)}.Contains(MainCamera().WorldToViewport(point));
}

bool GameUtils::IsWorldVectorOverGUI(Vec3 point) {
    return RaycastInterface(MainCamera().WorldToScreen(point)) != nullptr;
}

}  // namespace quelmora
