#pragma once

#include <vector>

#include "slime/sheet/chance.h"
#include "slime/sheet/slime_sheet.h"

namespace quelmora {

/// The vertices that the pieces of one kind will be glued to: a jittered grid, so that they look strewn but leave no
/// bald patches.
class PieceSpots {
public:
    /// `area` runs from (0, 0) to (1, 1) across the sheet. The spots reach a little beyond it, but not the border.
    PieceSpots(Rect area, int count, const Chance& chance);

    /// Row by row.
    const std::vector<int>& Free() const { return spots; }
    /// Takes a free spot that is close to `point`, or else the nearest.
    int TakeNearest(const SlimeSheet& sheet, Vec2 point);

private:
    std::vector<int> spots;
    std::size_t searchStart = 0;
};

}  // namespace quelmora
