/*
 * Keeps a total of seconds for each section and runs at most one stopwatch, whose elapsed time is
 * added to its section's total when it is stopped or read.
 */
#include "core/usage/app_timer.h"

namespace quelmora {

void AppTimer::Start(TimerSection section) {
    StopAll();
    timers.at(static_cast<std::size_t>(section)).timer = StopwatchTimer::Start();
}

void AppTimer::StopAll() {
    for (auto& [total, timer] : timers) {
        if (timer) total += timer->Total();
        timer.reset();
    }
}

void AppTimer::ResetAll() {
    for (auto& [total, timer] : timers) {
        total = 0;
        if (timer) timer->Reset();
    }
}

EventData AppTimer::GetAnalyticsData() {
    EventData data;
    for (std::size_t i = 0; i < timers.size(); ++i) {
        auto& [total, timer] = timers[i];
        // Reset returns the elapsed seconds and restarts the stopwatch, so a later stop can't add
        // them twice.
        if (timer) total += timer->Reset();
        data.emplace_back(SECTION_NAMES[i], total);
    }
    return data;
}

}  // namespace quelmora
