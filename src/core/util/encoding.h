#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "core/util/text.h"
#include "platform/support/bytes.h"

namespace quelmora {

/// Every decoder throws `FormatException` for text that isn't Base64.
namespace GameUtils {

std::string Base64Encode(std::string_view text);
std::string Base64Decode(std::string_view base64);

/// With "_" for "/", so that it can stand in a file name.
std::string Base64NoSlashEncode(std::string_view text);
std::string Base64NoSlashDecode(std::string_view base64);

/// With "-" and "_" for "+" and "/", and without padding.
std::string Base64UriSafeEncode(ByteView data);
Bytes Base64UriSafeDecode(std::string_view base64);

/// Percent-escapes all but letters, digits and "-._~".
std::string EscapeDataString(std::string_view text);

/// A "%" without two hexadecimal digits stays as it is.
std::string UnescapeDataString(std::string_view text);

using QueryParams = std::map<std::string, std::string, std::less<>>;

/// The last of equal keys wins. A "+" arrives as a blank, even an escaped one.
QueryParams GetUriQueryParams(std::string_view address);

}  // namespace GameUtils

}  // namespace quelmora
