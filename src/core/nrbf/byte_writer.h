#pragma once

#include <cstdint>
#include <string_view>

#include "platform/support/bytes.h"

namespace quelmora {

namespace Nrbf {

/// Appends the format's basic values.
class ByteWriter {
public:
    /// Numbers and codes as they lie in memory, views of bytes as they are, and text behind its length.
    template <class... Values>
    void Write(const Values&... values) {
        (Append(values), ...);
    }

    Bytes bytes;

private:
    template <class Fixed>
    requires std::is_arithmetic_v<Fixed> || std::is_enum_v<Fixed>
    void Append(Fixed value) { Append(ByteView(reinterpret_cast<const std::uint8_t*>(&value), sizeof value)); }

    void Append(ByteView raw) { bytes.insert(bytes.end(), raw.begin(), raw.end()); }

    void Append(std::string_view text) {
        std::size_t length = text.size();
        for (; length >= 0x80; length >>= 7) bytes.push_back(static_cast<std::uint8_t>(length | 0x80));
        bytes.push_back(static_cast<std::uint8_t>(length));
        Append(AsBytes(text));
    }
};

}  // namespace Nrbf

}  // namespace quelmora
