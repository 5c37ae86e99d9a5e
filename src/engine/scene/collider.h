#pragma once

#include "engine/scene/object.h"

namespace quelmora {

/// A circle in the plane around its object, which points can be tested against.
class CircleCollider : public Component {
public:
    explicit CircleCollider(float radius) : radius(radius) {}

    bool Contains(Vec2 worldPoint) const {
        return glm::length(Vec2(GetObject().WorldToLocal({worldPoint, 0}))) <= radius;
    }

    Rect WorldBounds() const {
        return {GetObject().LocalToWorld({-radius, -radius, 0}), GetObject().LocalToWorld({radius, radius, 0})};
    }

    float radius;
};

}  // namespace quelmora
