/*
 * Fits the game's area into a window by limiting each side by the other.
 */
#include "platform/desktop/window/portrait_area.h"

#include <algorithm>
#include <glm/common.hpp>

namespace quelmora {

PortraitArea PortraitArea::Within(glm::ivec2 windowSize) {
    // A window of 1920x1080 gives 810x1080 at (555, 0). The floor of 1 keeps a window without
    // width or height from giving an empty area.
    const glm::ivec2 size = glm::max(
        glm::ivec2(std::min(windowSize.x, windowSize.y * 3 / 4), std::min(windowSize.y, windowSize.x * 21 / 9)), 1);
    return {(windowSize - size) / 2, size};
}

}  // namespace quelmora
