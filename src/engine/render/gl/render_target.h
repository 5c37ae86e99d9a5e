#pragma once

#include "engine/render/pixels.h"

namespace quelmora {

/// While it lives, drawing goes into it and not to the screen.
class RenderTarget {
public:
    explicit RenderTarget(glm::ivec2 size);
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;
    ~RenderTarget();

    Pixels Read() const;

private:
    glm::ivec2 size;
    int previous = 0;
    unsigned framebuffer = 0;
    unsigned color = 0;
    unsigned depth = 0;
};

}  // namespace quelmora
