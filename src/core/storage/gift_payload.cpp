/*
 * Packs a stored slime as text and turns such text back into a record. Decoding undoes the
 * encoding steps in reverse order, builds the record, then checks the two identifiers that the
 * sender chose.
 */
#include "core/storage/gift_payload.h"

#include "core/util/deflate.h"
#include "core/util/encoding.h"

namespace quelmora {

namespace SlimeStorage {
namespace {

// 8,388,608 bytes, counted after inflating, because a short payload can expand enormously.
constexpr std::size_t MAX_GIFT_FILE_BYTES = 8 << 20;

}  // namespace

std::string EncodePayload(ByteView file) { return GameUtils::Base64UriSafeEncode(GameUtils::Deflate(file)); }

Bytes DecodePayload(std::string_view payload) {
    try {
        return GameUtils::Inflate(GameUtils::Base64UriSafeDecode(payload), MAX_GIFT_FILE_BYTES);
    } catch (const FormatException& error) {
        // Callers then meet one exception type, whether the text or the record inside is damaged.
        throw SerializationException(error.what());
    }
}

std::string GetBase64CompressedSlimeData(std::string_view name) {
    const GameUtils::FetchResult file = GameUtils::ReadFromFile(SolveSlimeFilename(name));
    if (!file.error.empty()) throw FileNotFoundException(fmt::format("Unable to open file: {}", name));
    return EncodePayload(file.bytes);
}

SlimeData CreateSlimeDataFromBase64Compressed(std::string_view payload) {
    SlimeData slime = CreateSlimeDataFromBytes(DecodePayload(payload), "");
    if (!slime.slimeUUID.empty()) RequireValidUuid(slime.slimeUUID);
    slime.canisterID = SafeCanisterId(slime.canisterID);
    return slime;
}

}  // namespace SlimeStorage

}  // namespace quelmora
