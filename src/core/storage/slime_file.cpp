/*
 * Puts a slime record into its file form and takes it out again: the signature bytes, the version,
 * then the object stream from `WriteRecord`. Decoding takes the version from the header through
 * `GetDataVersion` and hands only the bytes behind the header to `ReadRecord`. The other functions
 * turn a version into a number or a text and back.
 */
#include "core/storage/slime_file.h"

#include <algorithm>
#include <stdexcept>

#include "core/storage/record_reader.h"
#include "core/storage/record_writer.h"
#include "core/util/text.h"
#include "platform/support/log.h"

namespace quelmora {

namespace SlimeStorage {
namespace {

constexpr std::array<std::uint8_t, 8> SIGNATURE{9, 8, 0, 1, 6, 7, 0, 2};
constexpr std::size_t HEADER_SIZE = SIGNATURE.size() + DataVersion{}.size();
constexpr DataVersion OLDEST_VERSION{1, 0, 0};

}  // namespace

// One byte for each part, the major number highest, so numbers compare as versions do: 2.3.0 gives
// 2 * 65536 + 3 * 256 + 0 = 131840.
std::int64_t VerToNum(DataVersion version) { return version[0] << 16 | version[1] << 8 | version[2]; }

DataVersion NumToVer(std::int64_t number) {
    const auto byteAt = [number](int shift) { return static_cast<std::uint8_t>(number >> shift); };
    return {byteAt(16), byteAt(8), byteAt(0)};
}

std::string VerToStr(DataVersion version, char separator) { return GameUtils::Join({&separator, 1}, version); }

DataVersion StrToVer(std::string_view text, char separator) {
    DataVersion version{};
    std::size_t count = 0;
    // Parts that the text lacks keep their 0, so "2.3" gives 2.3.0, while a fourth part throws
    // before it could be written past the array.
    for (const std::string& part : GameUtils::Split(text, separator)) {
        const std::optional<std::uint8_t> number = GameUtils::ParseInt<std::uint8_t>(part);
        if (!number || count == version.size()) {
            throw std::invalid_argument(fmt::format("Unable to parse version string: {}", text));
        }
        version[count++] = *number;
    }
    return version;
}

Bytes EncodeSlimeFile(const SlimeData& slime, const AppConfig& names) {
    const Bytes stream = WriteRecord(slime, names);
    Bytes file;
    for (const ByteView part : {ByteView(SIGNATURE), ByteView(slime.version), ByteView(stream)}) {
        file.insert(file.end(), part.begin(), part.end());
    }
    return file;
}

SlimeData DecodeSlimeFile(ByteView file) {
    const DataVersion version = GetDataVersion(file);
    // A file without a proper header has version 0.0.0 and is refused here, so `subspan` below
    // always finds a whole header to skip.
    if (version < OLDEST_VERSION || version > CURRENT_DATA_VERSION) {
        throw SerializationException("Unsupported file version: " + VerToStr(version, '.'));
    }
    return ReadRecord(file.subspan(HEADER_SIZE));
}

DataVersion GetDataVersion(ByteView file) {
    DataVersion version{};
    // The size is tested first, since the comparison and the copy both read from the header
    // without a check of their own.
    if (file.size() >= HEADER_SIZE && std::equal(SIGNATURE.begin(), SIGNATURE.end(), file.begin())) {
        std::copy_n(file.begin() + SIGNATURE.size(), version.size(), version.begin());
    } else {
        Log::Error("Illegal CutoutStorage file header");
    }
    return version;
}

}  // namespace SlimeStorage

}  // namespace quelmora
