#pragma once

#include <glm/vec2.hpp>

namespace quelmora {

/// The display's metrics in a phone's terms.
struct AndroidUtils {
    static AndroidUtils Read();

    float density = 0;
    float scaledDensity = 0;
    int densityDPI = 0;
    glm::vec2 dpi{};
    glm::ivec2 pixels{};
    glm::ivec2 realSize{};
    bool isNotch = false;  ///< the game doesn't get the whole display
};

}  // namespace quelmora
