/*
 * Encodes text and bytes as Base64 or percent escapes, and decodes them. The Base64 variants only
 * exchange characters around one shared encoder and one strict decoder, so all validation sits in
 * DecodeBytes. Base64Decode and the query parser repair invalid UTF-8, while Base64UriSafeDecode
 * returns the bytes as they are. A query is split before it is unescaped, so an escaped "&" or "="
 * doesn't separate anything.
 */
#include "core/util/encoding.h"

#include <algorithm>

#include <openssl/evp.h>

namespace quelmora {

namespace GameUtils {
namespace {

/// Standard Base64, in which blanks are ignored.
Bytes DecodeBytes(std::string base64) {
    std::erase_if(base64, [](char c) { return c <= ' ' && BLANKS.find(c) != std::string_view::npos; });

    // The library's decoder takes "=" anywhere, and counts the padding as data.
    const std::size_t digits = base64.find_last_not_of('=') + 1;
    // Text of nothing but "=" gives npos, which plus 1 wraps to 0 digits, so all of it counts as
    // padding and is refused.
    const std::size_t padding = base64.size() - digits;
    const auto isDigit = [](char c) { return IsAsciiAlphaNum(c) || c == '+' || c == '/'; };
    if (base64.size() % 4 != 0 || padding > 2 || !std::all_of(base64.data(), base64.data() + digits, isDigit)) {
        throw FormatException("Invalid Base64 text");
    }
    // Four characters hold three bytes, less one for each "=": "TWE=" decodes into 3 and is cut to
    // 2.
    Bytes bytes(base64.size() / 4 * 3);
    EVP_DecodeBlock(bytes.data(), AsBytes(base64).data(), static_cast<int>(base64.size()));
    bytes.resize(bytes.size() - padding);
    return bytes;
}

std::optional<char> ParseEscape(std::string_view text) {
    constexpr std::size_t LENGTH = 3;
    if (text.size() < LENGTH || text[0] != '%') return std::nullopt;
    unsigned char byte = 0;
    // Both digits must be used up: "%4G" stops after the 4 and is no escape.
    if (std::from_chars(text.data() + 1, text.data() + LENGTH, byte, 16).ptr != text.data() + LENGTH)
        return std::nullopt;
    return static_cast<char>(byte);
}

// The repair has to follow the unescaping, since one character can arrive as several escapes, such
// as "%C3%A9".
std::string DecodeQueryText(std::string_view text) { return Replaced(ToValidUtf8(UnescapeDataString(text)), '+', ' '); }

}  // namespace

std::string Base64Encode(std::string_view text) {
    // Four characters for each group of three bytes begun, and one for the NUL that the library
    // appends: 4 bytes need 8 + 1. The resize drops the NUL.
    std::string base64((text.size() + 2) / 3 * 4 + 1, '\0');
    base64.resize(EVP_EncodeBlock(reinterpret_cast<unsigned char*>(base64.data()), AsBytes(text).data(),
                                  static_cast<int>(text.size())));
    return base64;
}

std::string Base64Decode(std::string_view base64) { return ToValidUtf8(AsText(DecodeBytes(std::string(base64)))); }

std::string Base64NoSlashEncode(std::string_view text) { return Replaced(Base64Encode(text), '/', '_'); }

std::string Base64NoSlashDecode(std::string_view base64) {
    return Base64Decode(Replaced(std::string(base64), '_', '/'));
}

std::string Base64UriSafeEncode(ByteView data) {
    std::string base64 = Replaced(Base64NoSlashEncode(AsText(data)), '+', '-');
    std::erase(base64, '=');
    return base64;
}

Bytes Base64UriSafeDecode(std::string_view base64) {
    std::string standard = Replaced(Replaced(std::string(base64), '_', '/'), '-', '+');
    // Restores the padding: a remainder of 2 gets two "=" and a remainder of 3 gets one. Padding
    // can't complete a remainder of 1, which passes on unchanged.
    if (standard.size() % 4 >= 2) standard.append(4 - standard.size() % 4, '=');
    return DecodeBytes(std::move(standard));
}

std::string EscapeDataString(std::string_view text) {
    constexpr std::string_view UNRESERVED_MARKS = "-._~";
    std::string escaped;
    for (const char c : text) {
        if (IsAsciiAlphaNum(c) || UNRESERVED_MARKS.find(c) != std::string_view::npos) {
            escaped += c;
        } else {
            // The cast keeps bytes above 0x7F from being formatted as negative numbers where char
            // is signed.
            escaped += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
    return escaped;
}

std::string UnescapeDataString(std::string_view text) {
    std::string plain;
    while (!text.empty()) {
        const std::optional<char> escaped = ParseEscape(text);
        plain += escaped.value_or(text.front());
        text.remove_prefix(escaped ? 3 : 1);
    }
    return plain;
}

QueryParams GetUriQueryParams(std::string_view address) {
    QueryParams params;
    const std::size_t mark = address.find('?');
    if (mark == std::string_view::npos) return params;
    for (const std::string& piece : Split(address.substr(mark + 1), '&')) {
        const std::vector<std::string> parts = Split(piece, '=');
        // Split returns at least one part, so parts[0] exists even for an empty piece.
        params[DecodeQueryText(parts[0])] = parts.size() > 1 ? DecodeQueryText(parts[1]) : std::string();
    }
    return params;
}

}  // namespace GameUtils

}  // namespace quelmora
