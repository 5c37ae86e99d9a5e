#include "core/storage/gift_payload.h"
#include "core/util/encoding.h"
#include "fuzz/fuzzing.h"

using namespace quelmora;

namespace {

/// A gift is refused with the one error that callers expect, or can be saved under a name of its own.
void Open(std::string_view payload) {
    SlimeData gift;
    try {
        gift = SlimeStorage::CreateSlimeDataFromBase64Compressed(payload);
    } catch (const SerializationException&) {
        return;
    }
    Require(gift.slimeUUID.empty() || SlimeStorage::IsValidUuid(gift.slimeUUID));
    Require(GameUtils::IsAlphaNum(gift.canisterID));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    StartDeviceOnce();
    const ByteView input(data, size);
    Open(GameUtils::GetUriQueryParams("?gift=" + std::string(AsText(input)))["gift"]);

    // Most mutations break the Base64, so the input also stands for what is inside it.
    Open(GameUtils::Base64UriSafeEncode(input));
    Require(AsText(SlimeStorage::DecodePayload(SlimeStorage::EncodePayload(input))) == AsText(input));
    return 0;
}
