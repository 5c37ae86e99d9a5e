#pragma once

#include "fun/guessing/guess_rules.h"
#include "fun/slime_canvas.h"

namespace quelmora {

/// Brings the hidden colour out on the slime, a frame at a time.
class ColorReveal {
public:
    ColorReveal(SlimeCanvas mystery, float hue);

    bool NeedsStirring() const { return stirTime < Reveal::SPIRAL_START; }

    /// Reaches 1 shortly before the stirring ends.
    float Progress() const { return stirTime / Reveal::FULL_DURATION; }

    void FollowFinger();
    void FollowSpiral(int frame);

private:
    void PaintAt(Vec2 screenPoint, Reveal::Brush brush);

    SlimeCanvas canvas;
    Pixels finalPixels;
    float stirTime = 0;
};

}  // namespace quelmora
