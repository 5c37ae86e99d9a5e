#pragma once

#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"

namespace quelmora {

/// Draws a mesh once for each material that is not null. Objects that share both are one draw call.
class MeshRenderer : public Component {
public:
    MeshRenderer() = default;
    MeshRenderer(MeshPtr mesh, MaterialPtr material) : mesh(std::move(mesh)), materials{std::move(material)} {}

    MeshPtr mesh;
    std::vector<MaterialPtr> materials;
    Color tint = WHITE;  ///< reaches the shader as the vertex colour, so it costs no draw call
};

}  // namespace quelmora
