#pragma once

#include "platform/desktop/window/portrait_area.h"

namespace quelmora {

/// The game draws into the window's bottom left corner. This moves that picture to its area and fills the rest.
class Letterbox {
public:
    Letterbox();
    Letterbox(const Letterbox&) = delete;
    Letterbox& operator=(const Letterbox&) = delete;
    ~Letterbox();

    /// Leaves the GL state as it was.
    void Apply(const PortraitArea& area);

private:
    void Reserve(glm::ivec2 size);

    unsigned framebuffer = 0;
    unsigned storage = 0;
    glm::ivec2 storageSize{};
};

}  // namespace quelmora
