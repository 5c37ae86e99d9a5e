/*
 * Send turns an event into one line of JSON, renames the log if that line would overfill it, and
 * appends the line to a newly opened file.
 */
#include "platform/desktop/storage/analytics_log.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include <fmt/chrono.h>

namespace quelmora {

namespace {

std::string ToLine(UtcTime time, std::string_view name, const EventData& data) {
    using Json = nlohmann::ordered_json;
    Json parameters = Json::object();
    // A name that occurs twice keeps its last value.
    for (const auto& entry : data)
        std::visit([&](const auto& value) { parameters[entry.first] = value; }, entry.second);

    const std::time_t seconds = std::chrono::floor<std::chrono::seconds>(time).time_since_epoch().count();
    const Json event = {
        {"time", fmt::format("{:%FT%TZ}", fmt::gmtime(seconds))}, {"event", name}, {"data", parameters}};
    // Invalid UTF-8 is replaced, where the default handler would throw.
    return event.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
}

}  // namespace

AnalyticsResult AnalyticsLog::Send(std::string_view name, const EventData& data) {
    const std::string line = ToLine(clock.UtcNow(), name, data);
    MakeRoomFor(line.size());

    std::ofstream file(path, std::ios::app);
    // Flushed before the test, so that a failed write shows in the result.
    return file << line << std::flush ? AnalyticsResult::Ok : AnalyticsResult::WriteFailed;
}

void AnalyticsLog::MakeRoomFor(std::size_t size) {
    std::error_code error;
    const std::uintmax_t used = std::filesystem::file_size(path, error);
    // With a limit of 1000, 950 bytes used and a 60-byte line cause the rename; a file that
    // doesn't exist yet sets the error and skips it.
    if (!error && used + size > maxFileSize) std::filesystem::rename(path, oldPath, error);
}

}  // namespace quelmora
