#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "slime/sheet/sheet_vertices.h"

namespace quelmora {

/// The springs between each vertex and its first and second neighbours.
///
/// They act one after another from the centre outward, each on what those before it left. Only springs that share a
/// vertex depend on that order, so they are sorted into levels of springs that share none, and run four at a time.
/// The result is the same to the last bit.
class Springs {
public:
    Springs();

    /// A spring pulls by `physicsStrength * stretchFactor` of its excess over `restScale` times its rest length.
    void ApplyMaterialStretch(SheetVertices& vertices, float physicsStrength, float stretchFactor, float restScale);

private:
    static constexpr int LANES = 4;

    /// A lane that is not needed joins the first vertex, which never moves, to itself.
    struct Batch {
        Float4 restDistance{};
        Float4 strength{};
        std::array<std::uint16_t, LANES> from{};
        std::array<std::uint16_t, LANES> to{};
    };

    std::vector<Batch> batches;
    PerVertex<Float4> mobility{};  ///< 1 on the axes along which a spring may move the vertex, else 0
};

}  // namespace quelmora
