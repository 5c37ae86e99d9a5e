#pragma once

#include <string>

namespace quelmora {

/// What a base slime's catalogue picture adds to its material, so that each kind reads at a glance.
enum class BlobSurface {
    Plain,    ///< the material alone says it: beads, bubbles, metal, glitter
    Glassy,   ///< see-through, with a bright rim and light gathered under it
    Watery,   ///< clearer still, and rippled
    Jelly,    ///< half see-through, with the rings of a wobble
    Milky,    ///< opaque and creamy, with a satin sheen
    Fibrous,  ///< matt, in fine fibres, with a fuzzy edge
    Dented,   ///< matt, with a thumb's print pressed in
    Heat,     ///< with the warm print of a hand in another colour
};

/// "plain", "glassy", "watery", "jelly", "milky", "fibrous", "dented" or "heat". Throws for any other name.
BlobSurface ReadBlobSurface(const std::string& name);

}  // namespace quelmora
