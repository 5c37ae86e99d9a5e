#pragma once

#include <chrono>
#include <cstdint>

#include "platform/service.h"

namespace quelmora {

using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
using UtcTime = std::chrono::sys_time<Ticks>;

class Clock : public Service {
public:
    /// Seconds since the app started; never jumps.
    virtual double RealTime() const = 0;
    virtual void SleepUntil(double realTime) = 0;

    virtual UtcTime UtcNow() const = 0;

    /// Local time minus UTC at that moment.
    virtual std::chrono::seconds ZoneOffset(UtcTime at) const = 0;
};

}  // namespace quelmora
