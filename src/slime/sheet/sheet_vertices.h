#pragma once

#include <array>
#include <vector>

#include "slime/sheet/float4.h"
#include "slime/sheet/grid.h"

namespace quelmora {

struct VectorData {
    bool isPermanentlyFixed = false;  ///< on the border
    bool isCurrentlyFixed = false;    ///< on the border, held by a finger in this frame, or in a sticky bubble
    bool isBubble = false;            ///< in a sticky bubble
    std::vector<int> childBubbles;    ///< the ring, on a sticky bubble's centre
};

template <class Value>
using PerVertex = std::array<Value, Grid::VERTEX_COUNT>;

/// Everything about the sheet that changes, which its fingers, bubbles and springs all work on.
struct SheetVertices {
    PerVertex<Float4> positions;
    PerVertex<Float4> velocities;  ///< in local units a frame
    PerVertex<VectorData> vecData;
};

}  // namespace quelmora
