#pragma once

#include "engine/scene/object.h"

namespace quelmora {

/// Keeps an `AspectFitter` at the shape of the picture that the object's `Image` shows.
class UpdateAspectEveryFrame : public Component {
private:
    void OnLateUpdate() override;
};

/// Follows another object along the chosen axes.
class CopyPosition : public Component {
public:
    explicit CopyPosition(Object& source, glm::bvec3 axes = glm::bvec3(true)) : source(source), axes(axes) {}

private:
    void OnLateUpdate() override;

    Handle<Object> source;
    glm::bvec3 axes;
};

/// Holds its object a little below its parent's origin.
class FixedScriptPo : public Component {
private:
    void OnUpdate() override { GetObject().localPosition = {0, -29, 0}; }
};

}  // namespace quelmora
