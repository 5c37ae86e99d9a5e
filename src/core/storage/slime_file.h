#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/record/serialization_exception.h"
#include "core/record/slime_data.h"
#include "platform/app_config.h"

namespace quelmora {

/// The slime file: a signature, a data version and the record. See docs/slime-file.md.
namespace SlimeStorage {

std::int64_t VerToNum(DataVersion version);
DataVersion NumToVer(std::int64_t number);
std::string VerToStr(DataVersion version, char separator);

/// Missing numbers are 0. Throws `std::invalid_argument`.
DataVersion StrToVer(std::string_view text, char separator);

/// The whole file, with the type and library names of `names`.
Bytes EncodeSlimeFile(const SlimeData& slime, const AppConfig& names = {});

/// The record as it is stored: not migrated and not checked. Throws `SerializationException`.
SlimeData DecodeSlimeFile(ByteView file);

/// 0.0.0 for a file without the signature.
DataVersion GetDataVersion(ByteView file);

}  // namespace SlimeStorage

}  // namespace quelmora
