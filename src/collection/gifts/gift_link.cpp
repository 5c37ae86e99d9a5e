/*
 * Turns a gift into the query of a link, and reads such a link back as a gift, a request for a
 * newer app or a report of damage. Writing escapes the label and the payload, because both may
 * hold characters that would split the query. Reading checks the versions first and then the
 * fields, through small helpers that throw on bad input; ReadGiftLink catches what they throw and
 * returns it as the Damaged verdict.
 */
#include "collection/gifts/gift_link.h"

#include <charconv>
#include <cmath>

#include <fmt/format.h>

#include "core/storage/slime_file.h"
#include "core/util/colors.h"
#include "core/util/encoding.h"
#include "core/util/text.h"

namespace quelmora {

namespace {

using GameUtils::QueryParams;

constexpr std::string_view MIN_APP_VERSION = "2.80";
constexpr DataVersion OLDEST_GIFT_VERSION{2, 1, 0};

// Far more than a slime needs, and little enough to take in at once.
constexpr std::size_t MAX_LINK_BYTES = 1 << 20;

// Several times the longest label that a slime's file name can hold.
constexpr std::size_t MAX_FIELD_BYTES = 512;

// What the query reader puts in the place of bytes that aren't UTF-8.
constexpr std::string_view REPLACEMENT_CHARACTER = "\xEF\xBF\xBD";

std::string WriteColor(Color color) { return GameUtils::ToHexString(color).substr(0, 6); }

// Fields end up on screen, in the log and in events.
void RequireSoundText(std::string_view key, std::string_view value) {
    // The limit counts bytes, not characters, and the message names the key alone, so an oversized
    // value doesn't reach the log.
    if (value.size() > MAX_FIELD_BYTES) throw FormatException(fmt::format("Field too long: {}", key));
    if (value.find(REPLACEMENT_CHARACTER) != std::string_view::npos)
        throw FormatException(fmt::format("Field is not UTF-8: {}", key));
}

// The reference points into the query, so it holds only while that entry is left in place.
const std::string& Field(const QueryParams& query, std::string_view key) {
    const auto found = query.find(key);
    if (found == query.end()) throw FormatException(fmt::format("Missing field: {}", key));
    RequireSoundText(key, found->second);
    return found->second;
}

// The whole text must be a number: "2.80" gives 2.8, while "2.80x", "1e3" and empty text throw.
// from_chars also accepts "inf" and "nan", hence the test for a finite value.
double ReadDecimal(std::string_view text) {
    double number = 0;
    const char* end = text.data() + text.size();
    const std::from_chars_result parsed = std::from_chars(text.data(), end, number, std::chars_format::fixed);
    if (parsed.ec != std::errc{} || parsed.ptr != end || !std::isfinite(number))
        throw FormatException(fmt::format("Not a decimal number: {}", text));
    return number;
}

/// As in HTML: RGB, RGBA, RRGGBB or RRGGBBAA.
Color ReadColor(const QueryParams& query, std::string_view key) {
    const std::string& text = Field(query, key);
    // Short forms have each digit doubled: "f80" becomes "ff8800". Two digits grow to four and
    // five stay five, so the length check below refuses both.
    const std::size_t repeats = text.size() <= 4 ? 2 : 1;
    std::string digits;
    for (const char digit : text) digits.append(repeats, digit);

    const bool isHex = digits.find_first_not_of("0123456789abcdefABCDEF") == std::string::npos;
    if (!isHex || (digits.size() != 6 && digits.size() != 8))
        throw FormatException(fmt::format("Unable to parse {}: {}", key, text));
    return GameUtils::HexToColor(digits);
}

bool NeedsNewerApp(const QueryParams& query, std::string_view appVersion) {
    const DataVersion version = SlimeStorage::StrToVer(Field(query, "v"), '.');
    if (version < OLDEST_GIFT_VERSION)
        throw FormatException("Invalid version: " + SlimeStorage::VerToStr(version, '.'));
    // Decided before the other fields are read, so a link in a newer format asks for an update
    // even if its colours or label would not parse here.
    if (version > CURRENT_DATA_VERSION) return true;
    return query.contains("imv") && ReadDecimal(Field(query, "imv")) > ReadDecimal(appVersion);
}

}  // namespace

std::string WriteGiftLink(std::string_view giftPage, const Gift& gift, LinkForm form) {
    using GameUtils::EscapeDataString;
    std::string query =
        fmt::format("v={}&imv={}&t=gift&l={}&m=&cb={}&cr={}&d={}", SlimeStorage::VerToStr(CURRENT_DATA_VERSION, '.'),
                    MIN_APP_VERSION, EscapeDataString(gift.label), WriteColor(gift.boxColor),
                    WriteColor(gift.ribbonColor), EscapeDataString(gift.payload));
    // The second pass escapes the percent signs of the first: "&" becomes "%26", then "%2526". One
    // decoding by the outer link therefore can't split the inner query.
    if (form == LinkForm::Embedded) query = EscapeDataString(EscapeDataString(query));
    return fmt::format("{}?{}", giftPage, query);
}

GiftLinkReading ReadGiftLink(std::string_view link, std::string_view appVersion) {
    GiftLinkReading reading;
    try {
        if (link.size() > MAX_LINK_BYTES) throw FormatException("Link too long");
        QueryParams query = GameUtils::GetUriQueryParams(link);
        if (NeedsNewerApp(query, appVersion)) {
            reading.verdict = GiftLinkReading::Verdict::NeedsUpdate;
            return reading;
        }
        reading.gift.label = Field(query, "l");
        reading.gift.boxColor = ReadColor(query, "cb");
        reading.gift.ribbonColor = ReadColor(query, "cr");
        for (const char* unused : {"t", "m"}) RequireSoundText(unused, query[unused]);
        // A missing "d" gives an empty payload, which GiftReceiver::Unwrap refuses later.
        reading.gift.payload = std::move(query["d"]);
    } catch (const std::exception& error) {
        reading.verdict = GiftLinkReading::Verdict::Damaged;
        reading.error = error.what();
    }
    return reading;
}

}  // namespace quelmora
