#pragma once

#include "engine/render/mesh.h"
#include "slime/sheet/slime_sheet.h"

namespace quelmora {

/// The mesh that shows a sheet.
class SheetMesh {
public:
    /// Starts again, with the texture spread evenly over the vertices.
    void Rebuild(const SlimeSheet& sheet, float refractionLevel);
    /// With refraction the texture stands still and is bent by the slopes; without, it moves with the vertices.
    void Follow(const SlimeSheet& sheet, float refractionLevel);

    const MeshPtr& GetMesh() const { return mesh; }

private:
    void RecalcNormals();
    void CalculateRefractions(float refractionLevel);

    MeshPtr mesh = std::make_shared<Mesh>();
    bool isRefractionChanged = false;
};

}  // namespace quelmora
