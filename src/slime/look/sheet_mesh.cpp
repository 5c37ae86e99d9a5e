#include "slime/look/sheet_mesh.h"

#include <cmath>
#include <utility>

namespace quelmora {

using Grid::VERTEX_COUNT;
using Grid::X_MAX;
using Grid::Y_MAX;

void SheetMesh::Rebuild(const SlimeSheet& sheet, float refractionLevel) {
    mesh->vertices.resize(VERTEX_COUNT);
    mesh->uvs.resize(VERTEX_COUNT);
    for (int i = 0; i < VERTEX_COUNT; ++i) mesh->uvs[i] = Grid::Fraction(i % X_MAX, i / X_MAX);
    mesh->triangles = Grid::Triangles();
    isRefractionChanged = false;
    Follow(sheet, refractionLevel);
}

void SheetMesh::Follow(const SlimeSheet& sheet, float refractionLevel) {
    for (int i = 0; i < VERTEX_COUNT; ++i) mesh->vertices[i] = sheet.Position(i);
    RecalcNormals();
    CalculateRefractions(refractionLevel);
}

// Where the sheet folds over, it is still lit as its front.
void SheetMesh::RecalcNormals() {
    mesh->RecalculateNormals();
    for (Vec3& normal : mesh->normals) normal.z = -std::abs(normal.z);
}

void SheetMesh::CalculateRefractions(float refractionLevel) {
    constexpr float LEAST_REFRACTION = 0.01f;
    const bool isOn = std::abs(refractionLevel) > LEAST_REFRACTION;
    const bool wasOn = std::exchange(isRefractionChanged, isOn);
    if (!isOn && !wasOn) return;

    const auto depth = [this](int x, int y) {
        return mesh->vertices[Grid::Vi(std::clamp(x, 0, X_MAX - 1), std::clamp(y, 0, Y_MAX - 1))].z;
    };
    for (int y = 0; y < Y_MAX; ++y) {
        for (int x = 0; x < X_MAX; ++x) {
            const int i = Grid::Vi(x, y);
            const Vec2 slope = Vec2(depth(x + 1, y) - depth(x - 1, y), depth(x, y + 1) - depth(x, y - 1)) / 2.0f;
            mesh->uvs[i] = Vec2(mesh->vertices[i]) / Grid::SIZE + 0.5f - slope * refractionLevel;
        }
    }
}

}  // namespace quelmora
