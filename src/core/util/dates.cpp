/*
 * Reads the device's clock, converts between UTC and wall-clock time, and keeps dates as text. A
 * stored date is one 64-bit number, with its ticks in the low 62 bits and its kind above them.
 * SetPrefsDate and GetPrefsDate pass that text through the settings.
 */
#include "core/util/dates.h"

#include <ctime>

#include "platform/platform.h"
#include "platform/settings_store.h"

namespace quelmora {

namespace {

using namespace std::chrono;

constexpr int KIND_SHIFT = 62;
constexpr std::int64_t TICKS_CEILING = std::int64_t{1} << KIND_SHIFT;
constexpr UtcTime FIRST_DATE = sys_days{1y / January / 1};
constexpr UtcTime END_OF_DATES = sys_days{10000y / January / 1};

}  // namespace

UtcTime UtcNow() { return Device().clock->UtcNow(); }

LocalTime ToLocal(UtcTime time) { return LocalTime(time.time_since_epoch() + Device().clock->ZoneOffset(time)); }

UtcTime ToUtc(LocalTime time) {
    // The offset depends on the instant being sought: a first guess settles which side of a change it lies on.
    const UtcTime reading(time.time_since_epoch());
    const Clock& clock = *Device().clock;
    // If the offset goes from +1 h to +2 h at 01:00 UTC, a reading of 01:30 first gets +2 h; that
    // leads to 23:30, where +1 h holds, so the result is 00:30 UTC.
    return reading - clock.ZoneOffset(reading - clock.ZoneOffset(reading));
}

std::string FormatDate(LocalTime time, const char* pattern) {
    // The reading already includes the zone, hence gmtime_r, which adds none. Unlike a cast, floor
    // also rounds down before 1970.
    const std::time_t reading = floor<seconds>(time).time_since_epoch().count();
    std::tm fields{};
    gmtime_r(&reading, &fields);
    char text[64];
    // strftime returns 0 when the text doesn't fit, which makes the result empty.
    return {text, std::strftime(text, sizeof text, pattern, &fields)};
}

std::string FormatCountdown(seconds span) {
    // Hours run on past 23, and a negative span shows as 00:00:00.
    const hh_mm_ss parts(std::max(span, 0s));
    return fmt::format("{:02}:{:02}:{:02}", parts.hours().count(), parts.minutes().count(), parts.seconds().count());
}

std::string GameUtils::DateToStr(UtcTime date, DateKind kind) {
    // As an unsigned number, a date before the year 1 wraps: one tick earlier becomes 2^62 - 1.
    const auto ticks = static_cast<std::uint64_t>((date - FIRST_DATE).count()) % TICKS_CEILING;
    return std::to_string(static_cast<std::int64_t>(ticks | static_cast<std::uint64_t>(kind) << KIND_SHIFT));
}

UtcTime GameUtils::StrToDate(std::string_view text) {
    const auto packed = ParseInt<std::int64_t>(text);
    Ticks ticks(packed.value_or(0) & (TICKS_CEILING - 1));
    // Local sets the top bit, which is the sign. An empty optional compares below 0 too, but its
    // ticks are 0 and the check of `packed` below throws.
    const bool isLocal = packed < 0;
    // Undoes the wrap of a local date that lies less than a day before the year 1.
    if (isLocal && ticks > Ticks(TICKS_CEILING) - days(1)) ticks -= Ticks(TICKS_CEILING);

    if (!packed || FIRST_DATE + ticks >= END_OF_DATES) {
        throw FormatException(fmt::format("Unable to Parse date string: {}", text));
    }
    return FIRST_DATE + ticks;
}

void GameUtils::SetPrefsDate(std::string_view key, UtcTime date, DateKind kind) {
    Settings().SetString(key, DateToStr(date, kind));
}

UtcTime GameUtils::GetPrefsDate(std::string_view key, UtcTime defaultValue) {
    if (!Settings().HasKey(key)) return defaultValue;
    try {
        return StrToDate(Settings().GetString(key));
    } catch (const FormatException& error) {
        Log::Warning("{} ({})", error.what(), key);
        // With the key gone, the next call returns its default without a warning.
        Settings().DeleteKey(key);
        return defaultValue;
    }
}

}  // namespace quelmora
