/*
 * Turns the simulated sheet into the mesh that is drawn. Follow gathers the vertex positions into
 * a smooth field, lets each lattice point read its depth, normal and texture place from that field
 * and the finger marks, and then puts the bubbles on. Rebuild lays down the anchors and triangles
 * that Follow relies on, so it has to come first.
 */
#include "slime/look/sheet_mesh.h"

#include <cmath>
#include <utility>

namespace quelmora {

namespace {

using Lattice::Index;
using Lattice::SIDE;

Vec2 ToUv(Vec2 place) { return place / Grid::SIZE + 0.5f; }

/// Steep walls are shaded as gentler ones, which keeps them round and within reach of the lamps.
Vec2 Softened(Vec2 slope) {
    constexpr float STEEPEST = 1.5f;
    // The length nears 1.5 but doesn't pass it: a slope of 1.5 becomes about 1.06, and one of 15
    // about 1.49.
    return slope / std::sqrt(1 + glm::dot(slope, slope) / (STEEPEST * STEEPEST));
}

/// Folds that are squeezed finer than the eye can follow would only sparkle, so they melt away.
float FoldsLeft(Vec2 dragPerX, Vec2 dragPerY) {
    constexpr float HALVING_SQUEEZE = 14;
    constexpr float AT_REST = 2;
    // How far the place at rest moves per unit of lattice. Undisturbed slime gives (1, 0) and (0,
    // 1), whose squares add up to AT_REST. Squeezed to a quarter along x it gives 16 + 1 - 2 = 15,
    // which leaves 14 / 29 of the folds.
    const Vec2 alongX = Vec2(1, 0) - dragPerX, alongY = Vec2(0, 1) - dragPerY;
    const float squeeze = std::max(glm::dot(alongX, alongX) + glm::dot(alongY, alongY) - AT_REST, 0.0f);
    return HALVING_SQUEEZE / (HALVING_SQUEEZE + squeeze);
}

}  // namespace

void SheetMesh::Rebuild(const SlimeSheet& sheet, float refractionLevel) {
    for (int i = 0; i < Grid::VERTEX_COUNT; ++i) anchors[i] = Grid::DomePosition(i % Grid::X_MAX, i / Grid::X_MAX);
    mesh->triangles = Lattice::Triangles();
    marks = {};
    // Otherwise Follow could overwrite the even anchors laid above, even without refraction.
    isRefractionChanged = false;
    Follow(sheet, refractionLevel);
}

void SheetMesh::Follow(const SlimeSheet& sheet, float refractionLevel) {
    constexpr float LEAST_REFRACTION = 0.01f;
    for (int i = 0; i < Grid::VERTEX_COUNT; ++i) positions[i] = sheet.Position(i);
    if (sheet.parameters.bubbleFrequency > 0) bubbles.TakeFrom(positions);

    const bool isOn = std::abs(refractionLevel) > LEAST_REFRACTION;
    // The flag holds whether refraction was on at the last call. Anchors are renewed while it is
    // on and once more when it goes off, so the texture then moves on from where the slime is now.
    if (std::exchange(isRefractionChanged, isOn) || isOn) std::ranges::copy(positions, anchors.begin());
    field.Gather(positions, anchors);

    KeepOnlyLattice();
    for (int y = 0; y < SIDE; ++y) {
        for (int x = 0; x < SIDE; ++x) ShapePoint(x, y, isOn ? refractionLevel : 0);
    }
    bubbles.MoveOnto(*mesh);
    marks.Heal(sheet.parameters);
}

// Cuts off what the last Follow added behind the lattice, or bubbles would pile up. The lattice's
// triangles come first in the list and so survive.
void SheetMesh::KeepOnlyLattice() {
    constexpr int INDICES_PER_CELL = 6;
    mesh->vertices.resize(Lattice::COUNT);
    mesh->normals.resize(Lattice::COUNT);
    mesh->uvs.resize(Lattice::COUNT);
    mesh->extras.resize(Lattice::COUNT);
    mesh->triangles.resize(std::size_t{INDICES_PER_CELL} * (SIDE - 1) * (SIDE - 1));
}

void SheetMesh::ShapePoint(int x, int y, float refractionLevel) {
    constexpr float PER_UNIT = 1 / (2 * Lattice::SPACING);
    const int i = Index(x, y);
    // At the border a point stands in for its missing neighbour, which keeps the index inside the
    // lattice.
    const int left = Index(std::max(x - 1, 0), y), right = Index(std::min(x + 1, SIDE - 1), y);
    const int down = Index(x, std::max(y - 1, 0)), up = Index(x, std::min(y + 1, SIDE - 1));
    const Vec2 place = Lattice::Place(x, y);
    const Vec2 slope = Softened(Vec2(Relief(right) - Relief(left), Relief(up) - Relief(down)) * PER_UNIT);
    const float foldsLeft =
        FoldsLeft((field.Drag(right) - field.Drag(left)) * PER_UNIT, (field.Drag(up) - field.Drag(down)) * PER_UNIT);

    mesh->vertices[i] = {place, field.Floor(i)};
    mesh->normals[i] = glm::normalize(Vec3(slope, -1));
    mesh->uvs[i] = ToUv(place - field.DragFromAnchor(i)) - slope * Grid::SPACING * refractionLevel;
    mesh->extras[i] = {ToUv(place - field.Drag(i)), Relief(i), foldsLeft};
}

}  // namespace quelmora
