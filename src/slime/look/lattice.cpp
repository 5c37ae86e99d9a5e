/*
 * Lists the indices of the lattice's triangles row by row: 50 by 50 cells give 15000, the highest
 * index being 2600.
 */
#include "slime/look/lattice.h"

namespace quelmora {

std::vector<std::uint16_t> Lattice::Triangles() {
    std::vector<std::uint16_t> corners;
    for (int y = 0; y < SIDE - 1; ++y) {
        for (int i = Index(0, y); i < Index(SIDE - 1, y); ++i) {
            for (const int corner : {i, i + SIDE, i + SIDE + 1, i + SIDE + 1, i + 1, i})
                corners.push_back(static_cast<std::uint16_t>(corner));
        }
    }
    return corners;
}

}  // namespace quelmora
