/*
 * Collects meshes as world-space vertices on the CPU and draws them with a single OpenGL call. Add
 * appends to two growing arrays, and Flush uploads, draws and clears them, so everything added
 * between two flushes shares one program and its state. The constructor records the vertex layout
 * once, in the vertex array object.
 */
#include "engine/render/gl/mesh_batch.h"

#include <cstddef>

#include <GLES3/gl3.h>

namespace quelmora {

namespace {

Vec3 Direction(Vec3 axis) {
    const float length = glm::length(axis);
    // An axis scaled to nothing stays zero, where a division would give NaN.
    return length > 0 ? axis / length : axis;
}

template <class Element>
void Stream(GLenum target, GLuint buffer, const std::vector<Element>& elements) {
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(elements.size() * sizeof(Element)), elements.data(), GL_STREAM_DRAW);
}

}  // namespace

MeshBatch::MeshBatch() {
    glGenVertexArrays(1, &vertexArray);
    glGenBuffers(1, &vertexBuffer);
    glGenBuffers(1, &indexBuffer);
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);

    GLuint location = 0;
    const auto describe = [&location](int count, GLenum type, std::size_t offset) {
        glEnableVertexAttribArray(location);
        // Takes its data from the buffer bound now, hence the binding above. Integers are
        // normalised: a tint byte of 255 reaches the shader as 1.
        glVertexAttribPointer(location++, count, type, type != GL_FLOAT, sizeof(Vertex),
                              reinterpret_cast<void*>(offset));
    };
    describe(3, GL_FLOAT, offsetof(Vertex, position));
    describe(3, GL_FLOAT, offsetof(Vertex, normal));
    describe(2, GL_FLOAT, offsetof(Vertex, uv));
    describe(4, GL_UNSIGNED_BYTE, offsetof(Vertex, tint));
    describe(3, GL_FLOAT, offsetof(Vertex, right));
    describe(4, GL_FLOAT, offsetof(Vertex, extra));
    glBindVertexArray(0);
}

MeshBatch::~MeshBatch() {
    glDeleteVertexArrays(1, &vertexArray);
    glDeleteBuffers(1, &vertexBuffer);
    glDeleteBuffers(1, &indexBuffer);
}

void MeshBatch::Add(const Mesh& mesh, const Mat4& localToWorld, Color tint) {
    // Taken before the vertices go in: with 4 already there, the mesh's index 2 becomes 6. Indices
    // are widened to 32 bits, so a batch can outgrow the 16 bits of a single mesh.
    const auto first = static_cast<std::uint32_t>(vertices.size());
    for (const std::uint16_t index : mesh.triangles) indices.push_back(first + index);

    // The axes without their scale, so that it doesn't stretch the normals.
    const glm::mat3 rotation{Direction(localToWorld[0]), Direction(localToWorld[1]), Direction(localToWorld[2])};
    const Color32 packedTint = ToColor32(tint);
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        const Vec3 normal = i < mesh.normals.size() ? mesh.normals[i] : TOWARDS_VIEWER;
        const Vec2 uv = i < mesh.uvs.size() ? mesh.uvs[i] : Vec2(0);
        const glm::vec4 extra = i < mesh.extras.size() ? mesh.extras[i] : glm::vec4(0);
        vertices.push_back(
            {TransformPoint(localToWorld, mesh.vertices[i]), rotation * normal, uv, packedTint, rotation[0], extra});
    }
}

void MeshBatch::Flush() {
    glBindVertexArray(vertexArray);
    Stream(GL_ARRAY_BUFFER, vertexBuffer, vertices);
    // The index buffer's binding belongs to the vertex array, so that must be bound already.
    Stream(GL_ELEMENT_ARRAY_BUFFER, indexBuffer, indices);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_INT, nullptr);
    glBindVertexArray(0);
    vertices.clear();
    indices.clear();
}

}  // namespace quelmora
