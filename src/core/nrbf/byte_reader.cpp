/*
 * Walks once through a byte stream and hands out numbers, texts and runs of primitive values. The
 * reads move forward through `Take`, which checks the remaining length first, so a false count
 * ends in an exception. Texts and runs are views into the stream and copy nothing, so the
 * underlying bytes must outlive them.
 */
#include "core/nrbf/byte_reader.h"

#include <fmt/core.h>

#include "core/record/serialization_exception.h"

namespace quelmora {

namespace Nrbf {

std::uint32_t ByteReader::ReadCount() {
    const auto count = Read<std::int32_t>();
    if (count < 0) Fail("negative length");
    return static_cast<std::uint32_t>(count);
}

std::string_view ByteReader::ReadString() {
    // The length comes seven bits at a time, lowest first, in at most five bytes.
    std::uint64_t length = 0;
    // Bytes AC 02 give 0x2C + (2 << 7) = 300. Five groups make 35 bits, which is why the sum is
    // held in 64.
    for (int shift = 0; shift < 35; shift += 7) {
        const auto byte = Read<std::uint8_t>();
        length |= std::uint64_t{byte & 0x7Fu} << shift;
        if (byte < 0x80) return AsText(Take(length));
    }
    Fail("bad string length");
}

PrimitiveType ByteReader::ReadPrimitiveType() {
    // Code 4 is a gap between Char and Decimal that a range check alone would let through.
    constexpr PrimitiveType UNUSED_CODE{4};
    const auto type = Read<PrimitiveType>();
    if (type == PrimitiveType::None || type == UNUSED_CODE || type > PrimitiveType::UInt64) {
        Fail("unknown primitive type");
    }
    return type;
}

ByteView ByteReader::ReadPrimitives(PrimitiveType type, std::uint32_t count) {
    using enum PrimitiveType;
    const std::size_t start = position;
    switch (type) {
        case Boolean:
        case Byte:
        case SByte: return Take(count);
        case Int16:
        // The `ull` factors widen the product to 64 bits, where a large count can't wrap round to
        // a small one.
        case UInt16: return Take(count * 2ull);
        case Int32:
        case UInt32:
        case Single: return Take(count * 4ull);
        case Char: SkipCharacters(count); return Since(start);
        case Decimal:
            // Decimals are stored as text of varying length, so they have to be stepped over one
            // by one.
            for (std::uint32_t i = 0; i < count; ++i) ReadString();
            return Since(start);
        default: return Take(count * 8ull);
    }
}

void ByteReader::Fail(std::string_view problem) const {
    throw SerializationException(fmt::format("Bad object stream at byte {}: {}", position, problem));
}

ByteView ByteReader::Take(std::uint64_t count) {
    // Compared with what is left, because `position + count` could overflow. The position never
    // passes the end, so the subtraction can't wrap.
    if (count > stream.size() - position) Fail("it ends too early");
    position += count;
    return stream.subspan(position - count, count);
}

void ByteReader::SkipCharacters(std::uint32_t count) {
    // Stored as UTF-8 but counted in UTF-16 units, of which a four-byte character has two.
    for (std::uint32_t units = 0; units < count;) {
        // The leading ones tell the length: none for a single byte, two to four for a sequence of
        // that many bytes. Exactly one marks a continuation byte, which can't start a character.
        // F0 has four, so three more bytes are taken and two units counted.
        const int leadingOnes = std::countl_one(Read<std::uint8_t>());
        if (leadingOnes == 1 || leadingOnes > 4) Fail("bad character");
        if (leadingOnes > 0) Take(leadingOnes - 1);
        units += leadingOnes == 4 ? 2 : 1;
    }
}

}  // namespace Nrbf

}  // namespace quelmora
