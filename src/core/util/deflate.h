#pragma once

#include <cstddef>

#include "core/util/text.h"
#include "platform/support/bytes.h"

namespace quelmora {

/// Raw DEFLATE, without a zlib or gzip wrapper.
namespace GameUtils {

Bytes Deflate(ByteView data);

/// Throws `FormatException` for data that is damaged, cut short, or grows past `maxBytes`.
Bytes Inflate(ByteView packed, std::size_t maxBytes);

}  // namespace GameUtils

}  // namespace quelmora
