/*
 * Tells PNG from JPEG by content and passes the file to the matching codec, checking the declared
 * size before any decoding.
 */
#include "engine/render/image_codec.h"

#include <fmt/format.h>

#include "engine/render/codecs/jpeg.h"
#include "engine/render/codecs/png.h"

namespace quelmora {

std::optional<glm::ivec2> ReadImageSize(ByteView file) {
    try {
        return IsPng(file) ? ReadPngSize(file) : ReadJpegSize(file);
    } catch (const ImageError&) {
        return std::nullopt;
    }
}

Pixels DecodeImage(ByteView file, int largestSide) {
    const auto size = ReadImageSize(file);
    if (!size) throw ImageError("Not a PNG or JPEG picture");
    // A side equal to the limit passes: by default 4096 x 4096 is decoded, 4097 x 1 refused.
    if (size->x > largestSide || size->y > largestSide) {
        throw ImageError(fmt::format("A picture of {} by {} is too large", size->x, size->y));
    }
    return IsPng(file) ? DecodePng(file) : DecodeJpeg(file);
}

}  // namespace quelmora
