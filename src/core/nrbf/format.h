/*
 * Names the numeric codes that stand in the stream for records, member types, array shapes and
 * primitive values. The enums are one byte wide, so `ByteReader::Read` and `ByteWriter::Write` can
 * copy them directly. Their values are fixed by the format and must not be renumbered.
 */
#pragma once

#include <cstddef>
#include <cstdint>

namespace quelmora {

/// The codes of MS-NRBF, the published binary format for object graphs.
namespace Nrbf {

constexpr std::int32_t MAJOR_VERSION = 1;
constexpr std::int32_t MINOR_VERSION = 0;

enum class RecordType : std::uint8_t {
    SerializedStreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembers = 2,
    ClassWithMembers = 3,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    // Its run length takes one byte, that of `ObjectNullMultiple` four.
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySinglePrimitive = 15,
    ArraySingleObject = 16,
    ArraySingleString = 17,
};

// The codes follow from the order, from 0 to 7, so an entry inserted in between would shift those
// after it.
enum class BinaryType : std::uint8_t {
    Primitive,
    String,
    Object,
    SystemClass,
    Class,
    ObjectArray,
    StringArray,
    PrimitiveArray,
};

// Also numbered by position, from 0 to 5.
enum class ArrayShape : std::uint8_t { Single, Jagged, Rectangular, SingleOffset, JaggedOffset, RectangularOffset };

enum class PrimitiveType : std::uint8_t {
    None = 0,  ///< never in a stream
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
};

}  // namespace Nrbf

}  // namespace quelmora
