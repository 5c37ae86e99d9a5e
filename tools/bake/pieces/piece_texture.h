#pragma once

#include "bake/art/svg.h"
#include "bake/pieces/decoration.h"

namespace quelmora {

/// Shades flat art. The groups "lump1", "lump2" and so on are each blown up on their own, and lie on one another in
/// that order. The result is what piece.frag expects: grey takes the material's colour, white and colours stay.
Pixels PaintPiece(const Svg& art, const PieceFinish& finish);

}  // namespace quelmora
