/*
 * Looks for the vertical shift at which a rectangle covers least of the others, trying heights
 * outwards from a start in steps of 4 and scoring each with CoveredArea.
 */
#include "shell/dialogs/clear_spot.h"

#include <algorithm>

namespace quelmora {

float CoveredArea(const Rect& footprint, std::span<const Rect> keepClear) {
    float area = 0;
    for (const Rect& other : keepClear) {
        if (Overlap(footprint, other)) area += Area(Intersection(footprint, other));
    }
    return area;
}

float ClearShift(const Rect& footprint, const Rect& room, std::span<const Rect> keepClear, float from) {
    constexpr float STEP = 4;
    // The shifts that keep the footprint inside the room: a room from 0 to 100 and a footprint
    // from 20 to 50 allow -20 to 50.
    const float lowest = room.min.y - footprint.min.y;
    const float highest = room.max.y - footprint.max.y;
    if (lowest > highest) return from;

    // Outwards from where it stands, a step up and then a step down, until the first height that covers nothing.
    const float start = std::clamp(from, lowest, highest);
    float best = start;
    float leastCovered = CoveredArea(Shifted(footprint, {0, start}), keepClear);
    for (float distance = STEP; leastCovered > 0 && (start + distance <= highest || start - distance >= lowest);
         distance += STEP) {
        for (const float shift : {start + distance, start - distance}) {
            if (shift > highest || shift < lowest) continue;
            const float covered = CoveredArea(Shifted(footprint, {0, shift}), keepClear);
            // Strictly less, so that on a tie the height tried earlier wins: the nearer one, or
            // the upper of a pair.
            if (covered < leastCovered) {
                best = shift;
                leastCovered = covered;
            }
            if (covered == 0) break;
        }
    }
    return best;
}

}  // namespace quelmora
