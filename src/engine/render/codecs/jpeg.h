#pragma once

#include "engine/render/image_codec.h"

namespace quelmora {

// Both throw `ImageError`.
glm::ivec2 ReadJpegSize(ByteView file);
Pixels DecodeJpeg(ByteView file);

}  // namespace quelmora
