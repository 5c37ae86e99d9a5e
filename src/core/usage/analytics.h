#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/analytics_service.h"

namespace quelmora {

/// The one way to report an event. Adds "EventTotal" and "Days" to its parameters.
/// The service has no use for `valueToSum`, so it is not sent.
AnalyticsResult AnalyticsEvent(std::string_view name, EventData eventData = {}, std::optional<float> valueToSum = {});

/// How often an event was reported on this device; the counts double as the game's statistics.
int GetEventCount(std::string_view name);
void SetEventCount(std::string_view name, int count);
std::string GetEventCountKey(std::string_view name);

std::string AnalyticsDictToStr(const EventData& eventData);

/// A flag as events and messages spell it.
inline std::string FlagText(bool flag) { return flag ? "True" : "False"; }

}  // namespace quelmora
