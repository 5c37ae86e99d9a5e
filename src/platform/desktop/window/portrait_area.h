#pragma once

#include <glm/vec2.hpp>

namespace quelmora {

/// The pixels of the window that the game is drawn in.
struct PortraitArea {
    /// As large as fits, centred, and shaped between 9:21 and 3:4.
    static PortraitArea Within(glm::ivec2 windowSize);

    glm::ivec2 origin;  ///< from the bottom left corner
    glm::ivec2 size;
};

}  // namespace quelmora
