#pragma once

#include "engine/render/texture.h"
#include "engine/ui/graphic.h"

namespace quelmora {

/// A picture tinted by the colour, or just the colour.
class Image : public Graphic {
public:
    explicit Image(TexturePtr texture = nullptr) : texture(std::move(texture)) {}

    TexturePtr texture;
    float cornerRadius = 0;  ///< with a smooth edge; half the shorter side or more makes a pill or a disc
    bool preserveAspect = false;
};

}  // namespace quelmora
