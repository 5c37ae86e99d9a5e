/*
 * Keeps the time of the first run in the settings, and reads stored versions with the running one
 * as the fallback.
 */
#include "core/usage/installation.h"

#include "core/util/dates.h"
#include "platform/platform.h"
#include "platform/settings_store.h"

namespace quelmora {

Version Installation::CurrentVersion() { return Version(AppVersion()); }

Version Installation::StoredVersion(std::string_view key) {
    const std::string text = Settings().GetString(key, AppVersion());
    if (const auto version = Version::Parse(text)) return *version;

    Log::Warning("Invalid version '{}' in {}", text, key);
    // Replaces the unreadable text, so that the next call parses without a warning.
    Settings().SetString(key, AppVersion());
    return CurrentVersion();
}

bool Installation::IsFirstVersionBefore(const Version& version) { return StoredVersion(FIRST_VER_KEY) < version; }

Ticks Installation::TimeSinceFirstRun() const { return UtcNow() - firstRunTime; }

void Installation::OnCreate() {
    // The present time stands in until the stored one has been parsed, and remains if parsing
    // throws.
    firstRunTime = UtcNow();
    // Asked before the date is written, or no run would ever count as the first.
    isFirstRun = !Settings().HasKey(FIRST_RUN_TIME_KEY);
    if (isFirstRun) GameUtils::SetPrefsDate(FIRST_RUN_TIME_KEY, firstRunTime);
    try {
        firstRunTime = GameUtils::StrToDate(Settings().GetString(FIRST_RUN_TIME_KEY));
    } catch (const FormatException&) {
        Log::Error("Invalid firstRunTime");
    }
}

}  // namespace quelmora
