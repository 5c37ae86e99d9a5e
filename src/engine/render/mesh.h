#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/math/color.h"

namespace quelmora {

constexpr Vec3 TOWARDS_VIEWER{0, 0, -1};

struct Bounds {
    Vec3 min{};
    Vec3 max{};
};

/// Triangles that any number of objects may share. The arrays are read each time that it is drawn.
class Mesh {
public:
    /// The normal of a triangle (a, b, c) is (b - a) x (c - a).
    void RecalculateNormals();
    Bounds CalculateBounds() const;

    std::string name;
    std::vector<Vec3> vertices;
    std::vector<Vec3> normals;
    std::vector<Vec2> uvs;
    std::vector<glm::vec4> extras{};  ///< whatever else its shader wants to know of each vertex; may be empty
    std::vector<std::uint16_t> triangles;
};

using MeshPtr = std::shared_ptr<Mesh>;

/// A square of one unit around the origin that faces the viewer.
MeshPtr MakeQuad();

}  // namespace quelmora
