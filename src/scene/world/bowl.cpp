#include "scene/world/bowl.h"

#include <cmath>
#include <numbers>

#include "engine/assets/assets.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/collider.h"

namespace quelmora {

namespace {

constexpr float BOWL_RADIUS = 3.6f;
constexpr float DECORATION_RADIUS = 3.3f;
constexpr float BOWL_DEPTH = 6.8f;

/// Nearer than the highest bubble.
constexpr float TABLE_Z = -3.5f;
constexpr float TABLE_RADIUS = 40;

/// The table and the wall meet under the rim, whose soft picture hides their jagged edges.
constexpr float SEAM_RADIUS = 3.75f;
constexpr float RIM_INNER_RADIUS = 2.9f;
constexpr float RIM_OUTER_RADIUS = 4.1f;
constexpr float RIM_Z = TABLE_Z - 0.1f;

/// Half the width of the rim's and the inside's pictures.
constexpr float PICTURE_RADIUS = 5;

/// A circle of a turned shape.
struct Ring {
    float radius;
    float z;
};

/// The surface through the rings, with a picture projected on it from the front.
MeshPtr Turn(const std::vector<Ring>& rings) {
    constexpr int SEGMENTS = 64;
    auto mesh = std::make_shared<Mesh>();
    for (const Ring& ring : rings) {
        for (int i = 0; i < SEGMENTS; ++i) {
            const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / SEGMENTS;
            const Vec2 point = ring.radius * Vec2(std::cos(angle), std::sin(angle));
            mesh->vertices.emplace_back(point, ring.z);
            mesh->uvs.push_back(0.5f + point / (2 * PICTURE_RADIUS));
        }
    }
    for (int inner = 0; inner + SEGMENTS < std::ssize(mesh->vertices); ++inner) {
        const int next = inner - inner % SEGMENTS + (inner + 1) % SEGMENTS;
        for (const int corner : {inner, next, next + SEGMENTS, next + SEGMENTS, inner + SEGMENTS, inner}) {
            mesh->triangles.push_back(static_cast<std::uint16_t>(corner));
        }
    }
    return mesh;
}

/// The top is steep, so that no dent in a full bowl reaches the wall.
MeshPtr Wall() {
    return Turn({{0, BOWL_DEPTH},
                 {1.3f, 6.6f},
                 {2.1f, 5.6f},
                 {2.7f, 4.5f},
                 {3.3f, 3.0f},
                 {BOWL_RADIUS, 2.1f},
                 {SEAM_RADIUS, TABLE_Z}});
}

void AddPart(Object& bowl, const std::string& materialName, MeshPtr mesh) {
    const auto material = Assets::Instance().LoadMaterial("Materials/" + materialName);
    if (material) bowl.AddChild(materialName).Add<MeshRenderer>(std::move(mesh), std::make_shared<Material>(*material));
}

Object& AddBowl(Object& parent, std::string name) {
    Object& bowl = parent.AddChild(std::move(name));
    bowl.Add<CircleCollider>(BOWL_RADIUS);
    bowl.AddChild("DecoArea").Add<CircleCollider>(DECORATION_RADIUS);
    AddPart(bowl, bowl.name + "Table", Turn({{SEAM_RADIUS, TABLE_Z}, {TABLE_RADIUS, TABLE_Z}}));
    AddPart(bowl, bowl.name + "Wall", Wall());
    AddPart(bowl, bowl.name + "Rim", Turn({{RIM_INNER_RADIUS, RIM_Z}, {PICTURE_RADIUS, RIM_Z}}));
    AddPart(bowl, "BowlGlaze", Turn({{RIM_INNER_RADIUS, RIM_Z}, {RIM_OUTER_RADIUS, RIM_Z}}));
    return bowl;
}

}  // namespace

Object& BuildBowl(Object& root) {
    Object& bowls = root.AddChild("Bowl");
    bowls.SetActive(false);
    AddBowl(bowls, "CircleBowl");
    AddBowl(bowls, "QuestBowl").SetActive(false);
    return bowls;
}

}  // namespace quelmora
