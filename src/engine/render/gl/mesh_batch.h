#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/mesh.h"

namespace quelmora {

/// Copies of meshes, moved into world space and drawn with one call. Merging them here beats instancing, which software
/// GL runs as a draw of its own for every quad.
class MeshBatch {
public:
    MeshBatch();
    MeshBatch(const MeshBatch&) = delete;
    MeshBatch& operator=(const MeshBatch&) = delete;
    ~MeshBatch();

    void Add(const Mesh& mesh, const Mat4& localToWorld, Color tint);

    /// Draws with the program in use, and empties the batch.
    void Flush();

private:
    /// In the order of the attribute locations.
    struct Vertex {
        Vec3 position;
        Vec3 normal;
        Vec2 uv;
        Color32 tint;
        Vec3 right;  ///< the object's x axis, with which a shader can turn a normal map
        glm::vec4 extra;
    };

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    unsigned vertexArray = 0;
    unsigned vertexBuffer = 0;
    unsigned indexBuffer = 0;
};

}  // namespace quelmora
