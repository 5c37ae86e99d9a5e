/*
 * Declares a clock whose real time counts in seconds from its own construction.
 */
#pragma once

#include <chrono>

#include "platform/clock.h"

namespace quelmora {

class SystemClock : public Clock {
public:
    double RealTime() const override;
    void SleepUntil(double realTime) override;

    UtcTime UtcNow() const override;
    std::chrono::seconds ZoneOffset(UtcTime at) const override;

private:
    // Set when the clock is made; two clocks therefore disagree on RealTime.
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
};

}  // namespace quelmora
