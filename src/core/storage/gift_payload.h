#pragma once

#include <string>
#include <string_view>

#include "core/storage/slime_storage.h"

namespace quelmora {

/// A slime file as text that fits in a link: deflated, then URL-safe Base64.
namespace SlimeStorage {

std::string EncodePayload(ByteView file);

/// Throws `SerializationException` for damaged text, and for a file of more than 8 MB.
Bytes DecodePayload(std::string_view payload);

/// Throws `FileNotFoundException`.
std::string GetBase64CompressedSlimeData(std::string_view name);

/// The gift's record, safe to apply, with a usable jar id and an identifier that is valid or empty.
/// Throws `SerializationException`.
SlimeData CreateSlimeDataFromBase64Compressed(std::string_view payload);

}  // namespace SlimeStorage

}  // namespace quelmora
