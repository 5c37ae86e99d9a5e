/*
 * Gathers a tree's drawable components in one walk, each object before its children, multiplying
 * up the matrices on the way down. The lists hold plain pointers, so they are good only while the
 * tree stands unchanged.
 */
#include "engine/render/drawables.h"

#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/overlay.h"
#include "engine/scene/object.h"

namespace quelmora {

void Drawables::Collect(const Object& object, const Mat4& parentToWorld) {
    // Leaves out the whole subtree, since the children are reached only from here.
    if (!object.IsActive()) return;
    const Mat4 localToWorld = parentToWorld * object.LocalMatrix();

    for (const auto& owned : object.Components()) {
        Component* component = owned.get();
        if (!component->IsRunning()) continue;
        if (const auto* renderer = dynamic_cast<MeshRenderer*>(component)) {
            // A renderer without a mesh has nothing to place.
            if (renderer->mesh) meshes.push_back({renderer, localToWorld});
        } else if (auto* overlay = dynamic_cast<Overlay*>(component)) {
            overlays.push_back(overlay);
        } else if (const auto* camera = dynamic_cast<Camera*>(component)) {
            cameras.push_back(camera);
        } else if (const auto* light = dynamic_cast<Light*>(component)) {
            lights.push_back(light);
        }
    }
    for (int i = 0; i < object.ChildCount(); ++i) Collect(object.ChildAt(i), localToWorld);
}

}  // namespace quelmora
