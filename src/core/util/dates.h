#pragma once

#include <chrono>
#include <string>
#include <string_view>

#include "core/util/text.h"
#include "platform/clock.h"

namespace quelmora {

/// What the clock on the wall reads.
using LocalTime = std::chrono::local_time<Ticks>;

UtcTime UtcNow();
LocalTime ToLocal(UtcTime time);
UtcTime ToUtc(LocalTime time);

/// With a pattern of strftime.
std::string FormatDate(LocalTime time, const char* pattern);

/// Hours, minutes and seconds as "29:59:59".
std::string FormatCountdown(std::chrono::seconds span);

inline double TotalSeconds(Ticks span) { return std::chrono::duration<double>(span).count(); }

/// Kept in the two top bits of a stored date. A local date is stored as its UTC ticks, so every kind reads back as
/// the same instant in any zone.
enum class DateKind { Unspecified = 0, Utc = 1, Local = 2 };

namespace GameUtils {

/// The decimal text of 64 bits: the kind, then 100 ns ticks since 1 January of the year 1.
std::string DateToStr(UtcTime date, DateKind kind = DateKind::Utc);

/// Throws `FormatException`.
UtcTime StrToDate(std::string_view text);

void SetPrefsDate(std::string_view key, UtcTime date, DateKind kind = DateKind::Utc);

/// A stored text that is no date is logged and forgotten.
UtcTime GetPrefsDate(std::string_view key, UtcTime defaultValue);

}  // namespace GameUtils

}  // namespace quelmora
