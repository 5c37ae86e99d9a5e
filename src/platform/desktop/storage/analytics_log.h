#pragma once

#include <cstdint>
#include <filesystem>

#include "platform/analytics_service.h"
#include "platform/clock.h"

namespace quelmora {

/// Appends events to "analytics.jsonl". A full file replaces "analytics.old.jsonl"; nothing leaves the machine.
class AnalyticsLog : public AnalyticsService {
public:
    AnalyticsLog(const std::filesystem::path& folder, const Clock& clock, std::uintmax_t maxFileSize = 1 << 20)
        : path(folder / "analytics.jsonl"),
          oldPath(folder / "analytics.old.jsonl"),
          clock(clock),
          maxFileSize(maxFileSize) {}

    AnalyticsResult Send(std::string_view name, const EventData& data) override;

    /// Every event is written as it is sent.
    void Flush() override {}

private:
    void MakeRoomFor(std::size_t size);

    std::filesystem::path path;
    std::filesystem::path oldPath;
    const Clock& clock;
    std::uintmax_t maxFileSize;
};

}  // namespace quelmora
