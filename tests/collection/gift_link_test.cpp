/*
 * Pins the exact text of a gift link, then reads it back and checks that label, colours and
 * payload return unchanged. The second test appends one overriding field at a time to a valid
 * query and compares the verdict and the error message with the expected ones.
 */
#include <gtest/gtest.h>

#include "collection/gifts/gift_link.h"
#include "core/util/encoding.h"

namespace quelmora {
namespace {

using enum GiftLinkReading::Verdict;

TEST(GiftLink, IsWrittenAsFriendsExpectIt) {
    const Gift gift{"A&b=é c", Color::Rgb(0xFF8001), Color::Rgb(0x0000FF), "x-_9"};
    const std::string query = "v=2.6.0&imv=2.80&t=gift&l=A%26b%3D%C3%A9%20c&m=&cb=FF8001&cr=0000FF&d=x-_9";
    EXPECT_EQ(WriteGiftLink("https://a/b", gift), "https://a/b?" + query);
    // The embedded form escapes the whole query twice, so it takes two rounds of unescaping to get
    // it back.
    EXPECT_EQ(WriteGiftLink("https://a/b", gift, LinkForm::Embedded),
              "https://a/b?" + GameUtils::EscapeDataString(GameUtils::EscapeDataString(query)));

    const Gift read = ReadGiftLink("?" + query, "4.1").gift;
    EXPECT_EQ(std::tie(read.label, read.boxColor, read.ribbonColor, read.payload),
              std::tie(gift.label, gift.boxColor, gift.ribbonColor, gift.payload));
    // The later cb replaces the earlier one, and each of its three digits is doubled: f80 reads as
    // FF8800.
    EXPECT_EQ(ReadGiftLink("?" + query + "&cb=f80", "4.1").gift.boxColor, Color::Rgb(0xFF8800));
}

TEST(GiftLink, VersionsAndFieldsAreJudgedAtTheirLimits) {
    const struct {
        std::string override;  // the last of equal keys wins
        GiftLinkReading::Verdict verdict;
        std::string error;
    } cases[] = {
        {"v=2.1.0", Good},
        {"v=2.0.9", Damaged, "Invalid version: 2.0.9"},
        {"v=2.6.1", NeedsUpdate},
        {"imv=4.1", Good},
        {"imv=4.09", Good},
        {"imv=4.11", NeedsUpdate},
        {"imv=nan", Damaged, "Not a decimal number: nan"},
        {"cb=12345", Damaged, "Unable to parse cb: 12345"},
        {"cr=%23fff", Damaged, "Unable to parse cr: #fff"},
        {"cr=1234", Good},
        {"l=%FF", Damaged, "Field is not UTF-8: l"},
        {"m=" + std::string(513, 'x'), Damaged, "Field too long: m"},
        {"d=" + std::string(1 << 20, 'A'), Damaged, "Link too long"},
    };
    for (const auto& expected : cases) {
        // The query is valid by itself, so a bad verdict can only come from the override. The imv
        // limit of 4.1 is compared as a decimal number: 4.09 lies below it and passes, 4.11 lies
        // above it.
        const GiftLinkReading reading = ReadGiftLink("?v=2.6.0&l=&cb=fff&cr=000&" + expected.override, "4.1");
        EXPECT_EQ(reading.verdict, expected.verdict) << expected.override;
        EXPECT_EQ(reading.error, expected.error);
    }
}

}  // namespace
}  // namespace quelmora
