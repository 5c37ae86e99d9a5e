#pragma once

#include <initializer_list>
#include <vector>

#include "slime/look/lattice.h"
#include "slime/sheet/slime_sheet.h"

namespace quelmora {

/// The sheet as a liquid: what lies at each point of the lattice, blended over all its layers there and smoothed.
/// A stirred sheet crumples like foil, with long, sharp and overturned cells. Its field has no folds and no corners.
class SheetField {
public:
    /// `anchors` are where the vertices were when the texture was laid on them.
    void Gather(const PerVertex<Vec3>& positions, const PerVertex<Vec2>& anchors);

    /// How far the slime at a point has come from its place at rest, and from its anchor.
    Vec2 Drag(int point) const { return {travel[point][0], travel[point][1]}; }
    Vec2 DragFromAnchor(int point) const { return {travel[point][2], travel[point][3]}; }
    /// The depth that is shaded: dents stand out from the hollows around them, and slime that is pushed together rises.
    float Relief(int point) const { return relief[point]; }
    /// A depth behind all layers of the sheet, so that what lies on any of them shows.
    float Floor(int point) const { return body[point][FLOOR]; }

private:
    enum BodyLane { DEPTH, AREA, MASS, FLOOR };

    /// What a place on the sheet brings to the lattice.
    struct Speck {
        Float4 position;
        Float4 travel;
    };

    void SpreadCell(const Speck& first, const Speck& right, const Speck& up, const Speck& across);
    void Average();
    void ShapeRelief();
    /// One pass for each stride, with neighbours that many points away.
    void Blur(std::vector<Float4>& values, std::initializer_list<int> strides);

    std::vector<Speck> specks = std::vector<Speck>(Grid::VERTEX_COUNT);
    std::vector<Float4> travel, body, surroundings;
    std::vector<Float4> scratch = std::vector<Float4>(Lattice::COUNT);
    std::vector<float> deepest;
    std::vector<float> relief = std::vector<float>(Lattice::COUNT);
};

}  // namespace quelmora
