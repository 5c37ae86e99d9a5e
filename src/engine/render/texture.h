#pragma once

#include <memory>
#include <string>

#include "engine/render/pixels.h"

namespace quelmora {

/// A picture that can be drawn. It reaches the graphics device when it is first drawn, and not before.
class Texture {
public:
    enum class Wrap { Repeat, Clamp };

    explicit Texture(Pixels pixels, std::string name = {}, Wrap wrap = Wrap::Clamp);
    ~Texture();

    glm::ivec2 Size() const;
    const Pixels& GetPixels() const;

    /// May change the size.
    void SetPixels(Pixels pixels);

    /// Binds it to a texture unit, uploading what has changed.
    void Bind(int unit);

    std::string name;
    Wrap wrap;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace quelmora
