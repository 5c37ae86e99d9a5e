/*
 * Replaces one-vertex spikes of the sheet by round domes, in two steps. TakeFrom finds the spikes,
 * flattens them in the given positions and notes a dome for each; MoveOnto adds those domes to the
 * mesh and forgets them. A dome takes its depth, normal and other values from the lattice points
 * under it, so these must be filled in before MoveOnto runs. Toward the viewer is negative z
 * throughout.
 */
#include "slime/look/bubble_domes.h"

#include <cmath>
#include <numbers>

#include "slime/look/lattice.h"

namespace quelmora {

namespace {

/// A circle of vertices on a dome.
struct Ring {
    float radius;  ///< of the dome's
    float tilt;    ///< of the normal, outward
    float rise;
    float share;  ///< of the dome's own look; the rest is the slime's under it
};

// The last two are the crease around the dome, and the place where that meets the slime.
constexpr std::array<Ring, 6> RINGS{{{0, 0, 0.75f, 1},
                                     {0.5f, 0.36f, 0.7f, 1},
                                     {0.8f, 0.62f, 0.7f, 1},
                                     {0.96f, 0.85f, 0.9f, 1},
                                     {1.04f, -0.3f, -0.7f, 0.6f},
                                     {1.3f, 0, 0, 0}}};
constexpr int SEGMENTS = 18;

void AddTriangles(int first, Mesh& mesh) {
    for (int ring = 0; ring + 1 < std::ssize(RINGS); ++ring) {
        for (int segment = 0; segment < SEGMENTS; ++segment) {
            // The remainder closes the circle: the last segment, 17, is joined to segment 0 of the
            // same ring.
            const int a = first + ring * SEGMENTS + segment, b = first + ring * SEGMENTS + (segment + 1) % SEGMENTS;
            for (const int i : {a, b, b + SEGMENTS, b + SEGMENTS, a + SEGMENTS, a})
                mesh.triangles.push_back(static_cast<std::uint16_t>(i));
        }
    }
}

}  // namespace

void BubbleDomes::TakeFrom(PerVertex<Vec3>& positions) {
    using Grid::X_MAX;
    constexpr float LEAST_RISE = 0.7f;
    constexpr float FULL_RISE = 3;
    constexpr float FULL_RADIUS = 0.36f;
    constexpr float SIZE_SPREAD = 0.35f;
    // Bounds the mesh for its 16-bit indices: 120 domes of 108 vertices and the 2601 lattice
    // points make 15561. Spikes beyond the limit stay in the positions as they are.
    constexpr std::size_t MOST_DOMES = 120;
    for (int y = 1; y < Grid::Y_MAX - 1; ++y) {
        for (int i = Grid::Vi(1, y); i < Grid::Vi(X_MAX - 1, y); ++i) {
            // The neighbour nearest to the viewer decides, so a slope or a ridge doesn't count as
            // a spike. With neighbours at 0, 0, 0 and -1, a vertex at -2 rises by 1.
            const float around =
                std::min({positions[i - 1].z, positions[i + 1].z, positions[i - X_MAX].z, positions[i + X_MAX].z});
            const float rise = around - positions[i].z;
            if (rise <= LEAST_RISE || domes.size() == MOST_DOMES) continue;

            // Depends on the vertex alone, so a bubble keeps its size factor, between 0.65 and 1,
            // from frame to frame.
            const float ownSize = 1 - SIZE_SPREAD * glm::fract(static_cast<float>(i) * std::numbers::phi_v<float>);
            // Starts from 0 at the least rise, so that a dome doesn't pop up at full size. A rise
            // of 1.275 is a quarter of the way and gives half the radius.
            const float growth = std::sqrt(Clamp01((rise - LEAST_RISE) / (FULL_RISE - LEAST_RISE)));
            domes.push_back({positions[i], FULL_RADIUS * ownSize * growth});
            positions[i].z = around;
        }
    }
}

void BubbleDomes::MoveOnto(Mesh& mesh) {
    for (const Dome& dome : domes) {
        // The triangles come first because their indices start at the present vertex count, which
        // AddVertices raises.
        AddTriangles(static_cast<int>(mesh.vertices.size()), mesh);
        AddVertices(dome, mesh);
    }
    domes.clear();
}

void BubbleDomes::AddVertices(const Dome& dome, Mesh& mesh) {
    constexpr float LIFT = 0.12f;
    constexpr float FOLDS_LEFT = 0.1f;
    for (const Ring& ring : RINGS) {
        for (int segment = 0; segment < SEGMENTS; ++segment) {
            const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(segment) / SEGMENTS;
            const Vec2 outward(std::cos(angle), std::sin(angle));
            const Vec2 place = dome.center + outward * ring.radius * dome.radius;
            // Blends only lattice points, which lie at the front of the mesh, so domes appended
            // earlier have no influence.
            const Lattice::Corners under(place);
            const glm::vec4 extra = under.Blend(mesh.extras);
            // The root gives the normal length 1. The crease's negative tilt leans it inward.
            const Vec3 normal(outward * ring.tilt, -std::sqrt(1 - ring.tilt * ring.tilt));

            // The dome proper is lifted by 0.24 and the outermost ring by 0.12, which keeps even
            // the rim in front of the slime.
            mesh.vertices.emplace_back(place, under.Blend(mesh.vertices).z - LIFT * (1 + ring.share));
            mesh.normals.push_back(glm::normalize(Lerp(under.Blend(mesh.normals), normal, ring.share)));
            mesh.uvs.push_back(under.Blend(mesh.uvs));
            mesh.extras.push_back(Lerp(extra, glm::vec4(Vec2(extra), -ring.rise, FOLDS_LEFT), ring.share));
        }
    }
}

}  // namespace quelmora
