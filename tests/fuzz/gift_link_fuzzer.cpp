/*
 * Reads arbitrary bytes as a gift link and aborts unless the texts are valid UTF-8 and a good gift
 * comes back the same after being written as a link and read again.
 */
#include "collection/gifts/gift_link.h"
#include "core/util/text.h"
#include "fuzz/fuzzing.h"

using namespace quelmora;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using enum GiftLinkReading::Verdict;
    constexpr std::string_view APP_VERSION = "4.1";
    StartDeviceOnce();

    // Both of these reach the screen or an event, whatever the verdict.
    const GiftLinkReading reading = ReadGiftLink(AsText(ByteView(data, size)), APP_VERSION);
    Require(GameUtils::IsValidUtf8(reading.gift.label) && GameUtils::IsValidUtf8(reading.error));
    // This holds both ways: an error needs the Damaged verdict, and Damaged needs an error.
    Require((reading.verdict == Damaged) == !reading.error.empty());
    if (reading.verdict != Good) return 0;

    const GiftLinkReading again = ReadGiftLink(WriteGiftLink("page", reading.gift), APP_VERSION);
    Require(again.verdict == Good && again.gift.label == reading.gift.label &&
            again.gift.payload == reading.gift.payload);
    return 0;
}
