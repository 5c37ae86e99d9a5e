/*
 * Holds a picture as an encoded file, as pixels or both in turn, and brings it to GL as late as
 * possible. The file is decoded when pixels are first needed, and `Bind` creates the GL texture
 * and uploads what the filter calls for. `SetPixels` marks the upload as outdated, and the next
 * `Bind` repeats it.
 */
#include "engine/render/texture.h"

#include <utility>

#include <GLES3/gl3.h>

#include "engine/render/image_codec.h"
#include "engine/render/mipmaps.h"
#include "platform/support/log.h"

namespace quelmora {

namespace {

glm::ivec2 DeclaredSize(ByteView file) {
    if (const auto size = ReadImageSize(file)) return *size;
    throw ImageError("Not a PNG or JPEG picture");
}

void UploadLevel(int level, const Pixels& pixels) {
    glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, pixels.width, pixels.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels.data.data());
}

}  // namespace

Texture::Texture(Pixels pixels, std::string name, Wrap wrap)
    : name(std::move(name)), wrap(wrap), size(pixels.width, pixels.height), pixels(std::move(pixels)) {}

// Reads just the declared size, so a file that is no picture throws here, while damage further in
// shows up at the first decoding.
Texture::Texture(Bytes file, std::string name, Wrap wrap)
    : name(std::move(name)), wrap(wrap), size(DeclaredSize(file)), undecoded(std::move(file)) {}

Texture::~Texture() {
    if (id != 0) glDeleteTextures(1, &id);
}

const Pixels& Texture::GetPixels() const {
    if (undecoded.empty()) return pixels;
    try {
        // Emptying `undecoded` first means that a failed file isn't decoded again: later calls
        // return the single texel set below. `size` keeps the declared value.
        pixels = DecodeImage(std::exchange(undecoded, {}));
    } catch (const ImageError& error) {
        Log::Error("Unable to decode texture {}: {}", name, error.what());
        pixels = Pixels(1, 1);
    }
    return pixels;
}

void Texture::SetPixels(Pixels newPixels) {
    pixels = std::move(newPixels);
    size = {pixels.width, pixels.height};
    undecoded = {};
    uploaded = Uploaded::Nothing;
}

void Texture::Bind(int unit, Filter filter) {
    if (id == 0) glGenTextures(1, &id);
    glActiveTexture(GL_TEXTURE0 + unit);
    // Comes before the upload and the parameters, which both act on the bound texture.
    glBindTexture(GL_TEXTURE_2D, id);

    const bool isMipmapped = filter != Filter::Plain;
    // Relies on the order of `Uploaded`. Mipmaps also serve the plain filter, but a texture with
    // its picture alone is uploaded anew when a mipmapped filter first asks for it.
    if (uploaded < (isMipmapped ? Uploaded::Mipmaps : Uploaded::Picture)) Upload(filter);

    const GLint wrapMode = wrap == Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    // Set with each bind, because materials that share a texture may filter it differently.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrapMode);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrapMode);
    const GLint mipmapMode = filter == Filter::NearestMipmap ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR;
    // A mipmapped filter on a texture without its full chain would make it incomplete, and it
    // would sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, isMipmapped ? mipmapMode : GL_LINEAR);
}

void Texture::Upload(Filter filter) {
    if (filter == Filter::Plain) {
        UploadLevel(0, GetPixels());
        uploaded = Uploaded::Picture;
        return;
    }
    int level = 0;
    for (const Pixels& mipmap : BuildMipmaps(GetPixels())) UploadLevel(level++, mipmap);
    uploaded = Uploaded::Mipmaps;
}

}  // namespace quelmora
