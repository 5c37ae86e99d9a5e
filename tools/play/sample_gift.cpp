/*
 * Loads a slime's data by name, gives it the passed identifier, encodes it as a slime file and
 * then a payload, and wraps that in a gift link.
 */
#include "play/sample_gift.h"

#include "collection/gifts/gift_link.h"
#include "core/storage/gift_payload.h"
#include "platform/platform.h"

namespace quelmora {

std::string SampleGiftLink(const std::string& slimeName, const std::string& uuid) {
    SlimeData slime = SlimeStorage::GetSlimeData(slimeName);
    slime.slimeUUID = uuid;
    const std::string payload = SlimeStorage::EncodePayload(SlimeStorage::EncodeSlimeFile(slime));
    return WriteGiftLink(Device().config.giftPageUrl, {.label = "From a friend", .payload = payload});
}

}  // namespace quelmora
