/*
 * Finds the interface object under a point of the screen and converts points between the screen
 * and an object's space. The search runs against the painting order, with later children before
 * earlier ones and children before their parent, so what is painted on top is hit first. Each
 * canvas is searched with the point as its own camera sees it.
 */
#include "engine/ui/raycast.h"

#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"

namespace quelmora {

namespace {

void CollectCanvases(const Object& object, std::vector<Canvas*>& found) {
    // What hangs under a mesh is the world, and may be thousands of objects.
    if (!object.IsShown() || object.Find<MeshRenderer>()) return;
    if (auto* canvas = object.Find<Canvas>()) {
        if (canvas->IsRunning()) found.push_back(canvas);
        // A canvas inside this one isn't listed, as Raycast reaches its objects through the outer
        // tree.
        return;
    }
    for (int i = 0; i < object.ChildCount(); ++i) CollectCanvases(object.ChildAt(i), found);
}

bool StopsFingers(const Object& object) {
    return std::ranges::any_of(object.Components(), [](const auto& component) {
        const auto* graphic = dynamic_cast<const Graphic*>(component.get());
        return graphic && graphic->isRaycastTarget && graphic->IsRunning();
    });
}

Object* Raycast(Object& object, Vec3 worldPoint) {
    // An axis scaled to 0 leaves no way back from the world into the object's space.
    if (!object.IsShown() || object.localScale.x == 0 || object.localScale.y == 0) return nullptr;
    // Shuts out the whole subtree, not just this object.
    if (const auto* group = object.Find<CanvasGroup>(); group && !group->blocksRaycasts) return nullptr;

    const auto isInside = [&] {
        const auto* rect = object.Find<UiRect>();
        return rect && rect->LocalRect().Contains(object.WorldToLocal(worldPoint));
    };
    // Only a clip makes the rectangle binding for the children. Without one, a child that reaches
    // beyond its parent can still be hit there.
    if (const auto* clip = object.Find<ClipRect>(); clip && clip->IsRunning() && !isInside()) return nullptr;

    for (int i = object.ChildCount() - 1; i >= 0; --i) {
        if (Object* hit = Raycast(object.ChildAt(i), worldPoint)) return hit;
    }
    // The object's own graphics lie behind its children, so it gets its turn only when none of
    // them was hit.
    return StopsFingers(object) && isInside() ? &object : nullptr;
}

const Camera& CameraOf(const Object& object) {
    const auto* canvas = object.FindInParents<Canvas>();
    if (!canvas) throw std::logic_error(object.name + " is not under a canvas");
    return canvas->GetCamera();
}

// Takes x and y from the camera and the depth from the object, which puts the point in the
// object's plane as long as that faces along z. Throws if the object has no canvas above it.
Vec3 ScreenToPlaneOf(const Object& object, Vec2 screenPoint) {
    return {Vec2(CameraOf(object).ScreenToWorld(screenPoint)), object.WorldPosition().z};
}

}  // namespace

std::vector<Canvas*> FindCanvases() {
    std::vector<Canvas*> found;
    CollectCanvases(Scene::Instance().Root(), found);
    return found;
}

Object* RaycastInterface(Vec2 screenPoint) {
    const std::vector<Canvas*> canvases = FindCanvases();
    // The canvas found last is asked first, and the first hit ends the search.
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        Object& root = (*canvas)->GetObject();
        if (Object* hit = Raycast(root, ScreenToPlaneOf(root, screenPoint))) return hit;
    }
    return nullptr;
}

Vec2 ScreenToLocal(const Object& object, Vec2 screenPoint) {
    return object.WorldToLocal(ScreenToPlaneOf(object, screenPoint));
}

Vec2 LocalToScreen(const Object& object, Vec2 localPoint) {
    return CameraOf(object).WorldToScreen(object.LocalToWorld({localPoint, 0}));
}

}  // namespace quelmora
