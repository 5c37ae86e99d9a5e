#pragma once

#include "engine/render/mesh.h"
#include "slime/look/bubble_domes.h"
#include "slime/look/finger_marks.h"
#include "slime/look/sheet_field.h"

namespace quelmora {

/// The mesh that shows a sheet: the lattice, through which the sheet's field flows, and after it the bubbles.
/// A vertex's extras are where its slime lay at rest (from 0 to 1), its relief, and how much of its folds is left.
class SheetMesh {
public:
    /// Starts again, with the texture spread evenly over the sheet's vertices.
    void Rebuild(const SlimeSheet& sheet, float refractionLevel);
    /// With refraction the texture stands still and is bent by the slopes; without, it moves with the slime.
    void Follow(const SlimeSheet& sheet, float refractionLevel);

    void Mark(const Stroke& stroke, const SlimeParameters& feel) { marks.Press(stroke, feel); }

    const MeshPtr& GetMesh() const { return mesh; }

private:
    float Relief(int point) const { return field.Relief(point) + marks.Depth(point); }
    void KeepOnlyLattice();
    void ShapePoint(int x, int y, float refractionLevel);

    MeshPtr mesh = std::make_shared<Mesh>();
    SheetField field;
    FingerMarks marks;
    BubbleDomes bubbles;
    PerVertex<Vec3> positions;
    PerVertex<Vec2> anchors;
    bool isRefractionChanged = false;
};

}  // namespace quelmora
