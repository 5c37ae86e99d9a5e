#pragma once

#include <vector>

#include "slime/look/lattice.h"
#include "slime/sheet/finger_press.h"

namespace quelmora {

/// The round hollow of a fingertip and the groove behind it, which the sheet's springs would spread too wide to be
/// seen.
class FingerMarks {
public:
    void Press(const Stroke& stroke, const SlimeParameters& feel);
    /// One frame of flowing shut: at once in water, hardly at all in clay.
    void Heal(const SlimeParameters& feel);

    float Depth(int point) const { return depths[point]; }

private:
    std::vector<float> depths = std::vector<float>(Lattice::COUNT);
};

}  // namespace quelmora
