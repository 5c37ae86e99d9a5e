#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "core/nrbf/format.h"
#include "platform/support/bytes.h"

namespace quelmora {

namespace Nrbf {

static_assert(std::endian::native == std::endian::little, "numbers are copied to and from the stream as they are");

/// The format's basic values, read from untrusted bytes. Whatever they can't back throws `SerializationException`.
class ByteReader {
public:
    explicit ByteReader(ByteView stream) : stream(stream) {}

    template <class Fixed>
    Fixed Read() {
        Fixed value;
        std::memcpy(&value, Take(sizeof value).data(), sizeof value);
        return value;
    }

    /// A 32-bit number that may not be negative.
    std::uint32_t ReadCount();
    std::string_view ReadString();
    PrimitiveType ReadPrimitiveType();
    ByteView ReadPrimitives(PrimitiveType type, std::uint32_t count);

    std::size_t Position() const { return position; }
    ByteView Since(std::size_t start) const { return stream.subspan(start, position - start); }

    [[noreturn]] void Fail(std::string_view problem) const;

private:
    ByteView Take(std::uint64_t count);
    void SkipCharacters(std::uint32_t count);

    ByteView stream;
    std::size_t position = 0;
};

}  // namespace Nrbf

}  // namespace quelmora
