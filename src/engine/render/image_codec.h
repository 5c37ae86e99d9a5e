#pragma once

#include <optional>
#include <stdexcept>

#include "engine/render/pixels.h"

namespace quelmora {

struct ImageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The size that a PNG or JPEG declares, without decoding it; empty for anything else.
std::optional<glm::ivec2> ReadImageSize(ByteView file);

/// PNG or JPEG, told apart by content. Throws `ImageError` for a damaged file, and for one with a side above
/// `largestSide` before anything is allocated for it.
Pixels DecodeImage(ByteView file, int largestSide = 4096);

enum class Alpha { Keep, Drop };

/// A quickly packed file is larger, and also quicker to decode.
enum class Packing { Small, Quick };

Bytes EncodePng(const Pixels& pixels, Alpha alpha = Alpha::Keep, Packing packing = Packing::Small);
Bytes EncodeJpeg(const Pixels& pixels, int quality = 75);

}  // namespace quelmora
