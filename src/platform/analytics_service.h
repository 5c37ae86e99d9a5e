/*
 * Events are a name plus an ordered list of named values, each of one of five types; Send reports
 * a failed write through its result.
 */
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "platform/service.h"

namespace quelmora {

using EventValue = std::variant<bool, int, float, double, std::string>;
using EventData = std::vector<std::pair<std::string, EventValue>>;

enum class AnalyticsResult { Ok, WriteFailed };

class AnalyticsService : public Service {
public:
    virtual AnalyticsResult Send(std::string_view name, const EventData& data) = 0;
    virtual void Flush() = 0;
};

}  // namespace quelmora
