#pragma once

#include <memory>
#include <string>

#include "engine/render/pixels.h"

namespace quelmora {

/// A picture that can be drawn. It reaches the graphics device when it is first drawn, and not before.
class Texture {
public:
    enum class Wrap { Repeat, Clamp };

    enum class Filter {
        Mipmapped,      ///< smooth at any size, and without dark fringes around what is transparent
        NearestMipmap,  ///< reads one level instead of blending two: sharper and cheaper, for what keeps its size
        Plain,          ///< the texels as they are; cheaper, for pictures that are not drawn much smaller than they are
    };

    explicit Texture(Pixels pixels, std::string name = {}, Wrap wrap = Wrap::Clamp);

    /// From a PNG or JPEG, which is decoded when it is first drawn or read. Throws `ImageError` for anything else.
    Texture(Bytes file, std::string name, Wrap wrap);

    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    glm::ivec2 Size() const { return size; }
    const Pixels& GetPixels() const;

    /// May change the size.
    void SetPixels(Pixels newPixels);

    /// Binds it to a texture unit, uploading what has changed.
    void Bind(int unit, Filter filter = Filter::Mipmapped);

    std::string name;
    Wrap wrap;

private:
    enum class Uploaded { Nothing, Picture, Mipmaps };

    void Upload(Filter filter);

    glm::ivec2 size;
    mutable Bytes undecoded;
    mutable Pixels pixels;
    unsigned id = 0;
    Uploaded uploaded = Uploaded::Nothing;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace quelmora
