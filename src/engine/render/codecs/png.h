#pragma once

#include "engine/render/image_codec.h"

namespace quelmora {

bool IsPng(ByteView file);

// Both throw `ImageError`.
glm::ivec2 ReadPngSize(ByteView file);
Pixels DecodePng(ByteView file);

}  // namespace quelmora
