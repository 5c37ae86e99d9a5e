#pragma once

#include <vector>

#include "engine/render/mesh.h"
#include "slime/sheet/sheet_vertices.h"

namespace quelmora {

/// On the sheet a bubble is a spike of one vertex. It is drawn as a round dome instead.
class BubbleDomes {
public:
    /// Notes the spikes among `positions`, and levels them.
    void TakeFrom(PerVertex<Vec3>& positions);
    /// Appends the domes noted since the last call to a mesh that starts with the lattice's points.
    void MoveOnto(Mesh& mesh);

private:
    struct Dome {
        Vec2 center;
        float radius;
    };

    static void AddVertices(const Dome& dome, Mesh& mesh);

    std::vector<Dome> domes;
};

}  // namespace quelmora
