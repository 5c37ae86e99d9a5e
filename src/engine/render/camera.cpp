/*
 * Maps between world, viewport and screen through one rectangle, WorldView, which follows from the
 * object's position, orthographicSize and the picture's shape; the object's rotation plays no
 * part.
 */
#include "engine/render/camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/scene/scene.h"
#include "platform/platform.h"
#include "platform/window.h"

namespace quelmora {

namespace {

constexpr float VIEW_DEPTH = 100;

}  // namespace

glm::ivec2 Camera::PixelSize() const { return fixedSize ? *fixedSize : Device().window->Size(); }

Rect Camera::WorldView(glm::ivec2 pictureSize) const {
    // At least 1 each way, since a picture without a height would divide by zero below.
    const Vec2 shape = glm::max(pictureSize, 1);
    const Vec2 center = GetObject().WorldPosition();
    // With an orthographicSize of 5, a picture of 1600 by 800 sees 20 by 10 units.
    const Vec2 halfSize{orthographicSize * shape.x / shape.y, orthographicSize};
    return {center - halfSize, center + halfSize};
}

Mat4 Camera::WorldToClip(glm::ivec2 pictureSize) const {
    const Rect view = WorldView(pictureSize);
    const float nearest = GetObject().WorldPosition().z;
    // The bounds are in world space, so no view matrix is needed; depth runs from the camera's own
    // z to 100 beyond it.
    return glm::orthoLH_NO(view.min.x, view.max.x, view.min.y, view.max.y, nearest, nearest + VIEW_DEPTH);
}

Vec3 Camera::ScreenToWorld(Vec2 point, float distance) const {
    const Rect view = WorldView();
    return {view.min + view.Size() * point / Vec2(PixelSize()), GetObject().WorldPosition().z + distance};
}

Vec2 Camera::WorldToScreen(Vec3 point) const { return WorldToViewport(point) * Vec2(PixelSize()); }

Vec2 Camera::WorldToViewport(Vec3 point) const {
    const Rect view = WorldView();
    return (Vec2(point) - view.min) / view.Size();
}

Camera& MainCamera() { return SceneObject("MainCamera").Get<Camera>(); }

}  // namespace quelmora
