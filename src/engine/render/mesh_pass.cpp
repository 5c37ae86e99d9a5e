/*
 * Turns the visible mesh renderers into draw calls. `Draw` first groups them by mesh, material and
 * layer and sorts the groups by render queue; for each group it then binds the program, the view,
 * the light and the material, and sends the members through the shared batch. `DrawSample` takes
 * the same path through the program, the material and the batch with a triangle of its own.
 */
#include "engine/render/mesh_pass.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

#include <GLES3/gl3.h>

#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"

namespace quelmora {

namespace {

/// For a layer that no light falls on: from the viewer's upper left.
constexpr glm::vec4 DEFAULT_LIGHT{-0.35f, 0.45f, -0.82f, 0};

/// The objects of one draw call.
struct Group {
    // Borrowed, like the material and the members: the renderers own them and must outlive the
    // group.
    const Mesh* mesh;
    const Material* material;
    Layer layer;
    std::vector<const Drawables::PlacedMesh*> members;
};

// Applies to blended queues alone: an opaque material is drawn whatever its alpha, since blending
// is off for it.
bool IsInvisible(const Material& material) {
    return material.renderQueue >= Material::FIRST_BLENDED_QUEUE && material.GetColor().a <= 0;
}

std::vector<Group> GroupInDrawingOrder(const Drawables& drawables, LayerMask layers) {
    std::vector<Group> groups;
    for (const auto& placed : drawables.meshes) {
        const Layer layer = placed.renderer->GetObject().layer;
        if (!layers.Contains(layer)) continue;
        const Mesh* mesh = placed.renderer->mesh.get();
        for (const MaterialPtr& material : placed.renderer->materials) {
            if (!material || IsInvisible(*material)) continue;
            auto group = std::find_if(groups.begin(), groups.end(), [&](const Group& other) {
                return other.material == material.get() && other.mesh == mesh && other.layer == layer;
            });
            // Inserting may move the vector's storage, so the iterator is replaced by the one that
            // `insert` returns.
            if (group == groups.end()) group = groups.insert(group, {mesh, material.get(), layer});
            group->members.push_back(&placed);
        }
    }
    // Stable, so that groups in the same queue keep the order in which they were first met.
    // Blended groups depend on it, as swapping two that overlap changes the picture.
    std::stable_sort(groups.begin(), groups.end(), [](const Group& first, const Group& second) {
        return first.material->renderQueue < second.material->renderQueue;
    });
    return groups;
}

glm::vec4 ToVector(Color color) { return {color.r, color.g, color.b, color.a}; }

glm::vec4 PlaceOf(const Light& light) {
    const Object& object = light.GetObject();
    // The light shines along +z, so the direction towards it is the object's -z. With w = 0 a
    // shader's `uLight.xyz - p * uLight.w` is the same at any point; with w = 1 below it runs from
    // p to the light.
    if (light.type == LightType::Directional) return {object.WorldRotation() * TOWARDS_VIEWER, 0};
    return {object.WorldPosition(), 1};
}

void BindLight(const ShaderProgram& program, const std::vector<const Light*>& lights, Layer layer) {
    const auto found =
        std::find_if(lights.begin(), lights.end(), [layer](auto* light) { return light->layers.Contains(layer); });
    const bool isLit = found != lights.end();
    program.Set("uLight", isLit ? PlaceOf(**found) : DEFAULT_LIGHT);
    program.Set("uLightColor", ToVector(isLit ? (*found)->color : WHITE));
}

}  // namespace

// (128, 128, 255) is the usual encoding of an undisturbed normal: 128 / 255 * 2 - 1 is about 0,
// and 255 gives 1.
MeshPass::MeshPass() : white(Pixels(1, 1, ToColor32(WHITE))), flatNormals(Pixels(1, 1, {128, 128, 255, 255})) {}

int MeshPass::Draw(const Drawables& drawables, const View& view, LayerMask layers, Color ambientLight) {
    int drawCalls = 0;
    for (const Group& group : GroupInDrawingOrder(drawables, layers)) {
        const ShaderProgram* program = shaders.Find(group.material->shaderName);
        // A shader that can't be had skips its group, which then doesn't count as a draw call.
        if (!program) continue;
        program->Use();
        program->Set("uWorldToClip", view.worldToClip);
        program->Set("uPixelsPerUnit", view.pixelsPerUnit);
        program->Set("uAmbient", ToVector(ambientLight));
        // Column 3 of the matrix is the translation. A group gets its first member as soon as it
        // is made, so `front` is valid.
        program->Set("uOrigin", Vec3(group.members.front()->localToWorld[3]));
        BindLight(*program, drawables.lights, group.layer);
        BindMaterial(*program, *group.material);

        for (const auto* member : group.members) batch.Add(*group.mesh, member->localToWorld, member->renderer->tint);
        // Must come before the next group changes the program, the uniforms and the textures.
        batch.Flush();
        ++drawCalls;
    }
    return drawCalls;
}

void MeshPass::DrawSample(const Material& material) {
    const ShaderProgram* program = shaders.Find(material.shaderName);
    if (!program) return;
    program->Use();
    // With the identity, positions are clip coordinates. The screen is 2 wide in those, so a side
    // of 0.02 covers a hundredth of it.
    program->Set("uWorldToClip", Mat4(1));
    BindMaterial(*program, material);

    constexpr float SIDE = 0.02f;
    const Mesh triangle{.vertices = {{0, 0, 0}, {0, SIDE, 0}, {SIDE, 0, 0}},
                        .normals = std::vector(3, TOWARDS_VIEWER),
                        .uvs = std::vector(3, Vec2(0)),
                        .triangles = {0, 1, 2}};
    batch.Add(triangle, Mat4(1), WHITE);
    batch.Flush();
}

// The program must already be in use, since `Set` writes to the bound one. Blending and the depth
// mask stay as set here until something changes them.
void MeshPass::BindMaterial(const ShaderProgram& program, const Material& material) {
    (material.renderQueue >= Material::FIRST_BLENDED_QUEUE ? glEnable : glDisable)(GL_BLEND);
    // An unset "_ZWrite" reads as 0, so a material writes depth only if it asks to.
    glDepthMask(material.GetFloat("_ZWrite") != 0);
    program.Set("uTiling", glm::vec4(material.textureScale, material.textureOffset));

    // Samplers take units in the order of their names: "_BumpMap" gets 0 and "_MainTex" 1 if a
    // shader reads just these two.
    int unit = 0;
    for (const auto& [name, uniform] : program.Uniforms()) {
        // Names without the underscore belong to the pass and are set by its callers.
        if (!name.starts_with('_')) continue;
        if (uniform.type == ShaderProgram::Type::Float) {
            // A keyword that is on wins over a float of the same name.
            program.Set(name, material.HasKeyword(name) ? 1.0f : material.GetFloat(name));
        } else if (uniform.type == ShaderProgram::Type::Vector) {
            program.Set(name, ToVector(material.GetColor(name)));
        } else if (uniform.type == ShaderProgram::Type::Sampler) {
            const TexturePtr texture = material.GetTexture(name);
            (texture ? *texture : name == "_BumpMap" ? flatNormals : white).Bind(unit, material.filter);
            program.Set(name, unit++);
        }
    }
}

}  // namespace quelmora
