#pragma once

#include <string>
#include <vector>

#include "core/record/slime_data.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace quelmora {

/// One kind of decoration on the live slime.
struct DecoElement {
    /// Loads what the record names.
    static DecoElement FromData(const DecoElementData& stored);
    DecoElementData ToData() const;

    std::string decoName;
    int childCount = 1000;
    float childScale = 1;
    MeshPtr childObject;                      ///< one piece
    std::vector<MaterialPtr> childMaterials;  ///< each piece takes one at random
    bool allowChild3dRotation = false;
    bool allowChildStretch = false;
    float childHeight = 0;  ///< how far the pieces float above the surface
};

}  // namespace quelmora
