#pragma once

#include <array>
#include <optional>

#include "core/usage/stopwatch_timer.h"
#include "engine/scene/component.h"
#include "platform/analytics_service.h"
#include "platform/support/singleton.h"

namespace quelmora {

enum class TimerSection { playTime, createTime, questTime, paintTime, greenscreenTime };

/// Adds up the time spent in each section of the app, one section at a time.
class AppTimer : public Component, public Singleton<AppTimer> {
public:
    void Start(TimerSection section);
    void StopAll();

    /// Forgets the totals; a running section starts again.
    void ResetAll();

    /// Every section's total by name, a running section's time so far included.
    EventData GetAnalyticsData();

private:
    static constexpr std::array SECTION_NAMES{"playTime", "createTime", "questTime", "paintTime", "greenscreenTime"};

    struct AppTimerData {
        float total = 0;
        std::optional<StopwatchTimer> timer;
    };

    std::array<AppTimerData, SECTION_NAMES.size()> timers{};
};

}  // namespace quelmora
