#pragma once

#include <algorithm>
#include <chrono>

#include "platform/clock.h"

namespace quelmora {

/// Time passes only when the game sleeps, and sleeping takes no time. The zone is UTC.
class VirtualClock : public Clock {
public:
    explicit VirtualClock(UtcTime start) : start(start) {}

    double RealTime() const override { return elapsed; }
    void SleepUntil(double realTime) override { elapsed = std::max(elapsed, realTime); }

    UtcTime UtcNow() const override { return start + ToTicks(elapsed); }
    std::chrono::seconds ZoneOffset(UtcTime) const override { return {}; }

    void SkipWallClock(double seconds) { start += ToTicks(seconds); }

private:
    static Ticks ToTicks(double seconds) { return std::chrono::round<Ticks>(std::chrono::duration<double>(seconds)); }

    UtcTime start;
    double elapsed = 0;
};

}  // namespace quelmora
