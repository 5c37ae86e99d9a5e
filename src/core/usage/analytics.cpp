/*
 * Sends named events to the device's analytics, after adding a running count from the settings and
 * the days since the first run to the caller's data.
 */
#include "core/usage/analytics.h"

#include "core/usage/installation.h"
#include "platform/platform.h"
#include "platform/settings_store.h"

namespace quelmora {

namespace {

// Going over this only logs a warning, and the event is still sent whole. Two places go to the
// values added here, which leaves eight for the caller.
constexpr std::size_t MOST_PARAMETERS = 10;

int DaysSinceFirstRun() {
    if (!Installation::Exists()) return 0;
    // Rounds down to whole days: 47 hours count as 1.
    return static_cast<int>(
        std::chrono::floor<std::chrono::days>(Installation::Instance().TimeSinceFirstRun()).count());
}

std::string ValueText(const EventValue& value) {
    // Booleans are taken out first to get their text from `FlagText`; the generic branch would
    // print them as "true" or "false".
    if (const bool* flag = std::get_if<bool>(&value)) return FlagText(*flag);
    return std::visit([](const auto& plain) { return fmt::format("{}", plain); }, value);
}

}  // namespace

AnalyticsResult AnalyticsEvent(std::string_view name, EventData eventData, std::optional<float> /*valueToSum*/) {
    // Counted before the sending, so an event that fails to go out is counted too.
    eventData.emplace_back("EventTotal", Settings().AddInt(GetEventCountKey(name), 1));
    eventData.emplace_back("Days", DaysSinceFirstRun());
    if (eventData.size() > MOST_PARAMETERS) {
        Log::Warning("Event with too many parameters: {} ({})", name, eventData.size());
    }

    const AnalyticsResult result = Device().analytics->Send(name, eventData);
    if (result != AnalyticsResult::Ok) Log::Warning("Analytics event failed for '{}'. Result: WriteFailed", name);
    Log::Info("Sent an Analytics Event: {} - {}", name, AnalyticsDictToStr(eventData));
    if (Device().isDeveloper) Device().analytics->Flush();
    return result;
}

int GetEventCount(std::string_view name) { return Settings().GetInt(GetEventCountKey(name)); }

void SetEventCount(std::string_view name, int count) { Settings().SetInt(GetEventCountKey(name), count); }

// The reading, setting and raising of a count all build their key here; another format would start
// every count afresh.
std::string GetEventCountKey(std::string_view name) { return fmt::format("ACTR-{}", name); }

std::string AnalyticsDictToStr(const EventData& eventData) {
    std::string text;
    for (const auto& [key, value] : eventData)
        text += fmt::format("{}{}: {}", text.empty() ? "" : ", ", key, ValueText(value));
    return text;
}

}  // namespace quelmora
