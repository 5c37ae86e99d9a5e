/*
 * Derives normals and bounds from a mesh's arrays, and builds the unit quad from its texture
 * coordinates.
 */
#include "engine/render/mesh.h"

namespace quelmora {

// The cross products are added unnormalized. Their length is twice the triangle's area, so large
// triangles weigh more in a shared vertex.
void Mesh::RecalculateNormals() {
    normals.assign(vertices.size(), Vec3(0));
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const std::uint16_t a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
        const Vec3 normal = glm::cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
        normals[a] += normal;
        normals[b] += normal;
        normals[c] += normal;
    }
    for (Vec3& normal : normals) {
        const float length = glm::length(normal);
        // A vertex without a usable triangle has a zero sum, which can't be divided by its length.
        normal = length > 0 ? normal / length : TOWARDS_VIEWER;
    }
}

Bounds Mesh::CalculateBounds() const {
    if (vertices.empty()) return {};
    Bounds bounds{vertices.front(), vertices.front()};
    for (const Vec3& vertex : vertices) bounds = {glm::min(bounds.min, vertex), glm::max(bounds.max, vertex)};
    return bounds;
}

MeshPtr MakeQuad() {
    auto quad = std::make_shared<Mesh>();
    quad->uvs = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    // The corner (0, 1), for example, becomes the vertex (-0.5, 0.5, 0).
    for (const Vec2 corner : quad->uvs) quad->vertices.emplace_back(corner - 0.5f, 0);
    quad->triangles = {0, 1, 2, 2, 3, 0};
    quad->RecalculateNormals();
    return quad;
}

}  // namespace quelmora
