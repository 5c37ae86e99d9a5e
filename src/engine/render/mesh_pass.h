#pragma once

#include "engine/render/drawables.h"
#include "engine/render/gl/mesh_batch.h"
#include "engine/render/material.h"
#include "engine/render/overlay.h"
#include "engine/render/shader_library.h"
#include "engine/scene/layer.h"

namespace quelmora {

/// Draws the meshes that one camera sees, by render queue. A shader's uniforms are filled by name:
/// - `_Name`: the material's float, colour (vec4) or texture; a missing texture is white, a missing "_BumpMap" flat.
///   A float named like a keyword is 1 while that is on, so that switching one never compiles a shader.
/// - `vec4 uTiling` (scale, offset), `mat4 uWorldToClip`, `float uPixelsPerUnit`, `vec4 uAmbient`.
/// - `vec3 uOrigin`: where the first object of the draw call stands.
/// - `vec4 uLight`, `vec4 uLightColor`: the first light on the object's layer, which from the point p lies in the
///   direction `uLight.xyz - p * uLight.w`.
class MeshPass {
public:
    MeshPass();

    /// Returns the number of draw calls.
    int Draw(const Drawables& drawables, const View& view, LayerMask layers, Color ambientLight);

    /// Draws one small triangle.
    void DrawSample(const Material& material);

private:
    void BindMaterial(const ShaderProgram& program, const Material& material);

    ShaderLibrary shaders;
    MeshBatch batch;
    Texture white;
    Texture flatNormals;
};

}  // namespace quelmora
