#pragma once

#include <vector>

#include "engine/math/vectors.h"

namespace quelmora {

class Camera;
class Light;
class MeshRenderer;
class Object;
class Overlay;

/// The running components that take part in drawing, in the order in which they stand in the tree.
struct Drawables {
    struct PlacedMesh {
        const MeshRenderer* renderer;
        Mat4 localToWorld;
    };

    explicit Drawables(const Object& root) { Collect(root, Mat4(1)); }

    std::vector<const Camera*> cameras;
    std::vector<const Light*> lights;
    std::vector<PlacedMesh> meshes;
    std::vector<Overlay*> overlays;

private:
    void Collect(const Object& object, const Mat4& parentToWorld);
};

}  // namespace quelmora
