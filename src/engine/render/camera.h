#pragma once

#include <optional>

#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "engine/scene/layer.h"

namespace quelmora {

/// An orthographic view along +z from its object's position. Screen points are pixels from the bottom left corner,
/// viewport points run from 0 to 1. Running cameras draw to the screen in the order in which they stand in the tree.
class Camera : public Component {
public:
    Camera(float orthographicSize, LayerMask layers) : orthographicSize(orthographicSize), layers(layers) {}

    /// `fixedSize`, or else the screen's size.
    glm::ivec2 PixelSize() const;

    /// The part of the plane that the camera sees.
    Rect WorldView() const { return WorldView(PixelSize()); }
    Rect WorldView(glm::ivec2 pictureSize) const;
    Mat4 WorldToClip(glm::ivec2 pictureSize) const;

    Vec3 ScreenToWorld(Vec2 point, float distance = 0) const;
    Vec2 WorldToScreen(Vec3 point) const;
    Vec2 WorldToViewport(Vec3 point) const;

    float orthographicSize;  ///< half the height of the view
    LayerMask layers;
    std::optional<Color> background;      ///< without one, it draws over the cameras before it
    std::optional<glm::ivec2> fixedSize;  ///< for a camera that only takes pictures
};

/// The camera on the object named "MainCamera".
Camera& MainCamera();

}  // namespace quelmora
