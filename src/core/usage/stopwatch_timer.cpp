/*
 * Measures differences between readings of the device's real-time clock, with one reference for
 * the total and another for successive steps.
 */
#include "core/usage/stopwatch_timer.h"

#include "platform/clock.h"
#include "platform/platform.h"

namespace quelmora {

float StopwatchTimer::Total() const { return static_cast<float>(Read() - start); }

float StopwatchTimer::Reset() {
    // Read first, because the assignment replaces every field.
    const float total = Total();
    *this = Start();
    return total;
}

float StopwatchTimer::Duration() {
    const double before = now;
    InitDuration();
    lastDuration = static_cast<float>(now - before);
    return lastDuration;
}

double StopwatchTimer::Read() { return Device().clock->RealTime(); }

}  // namespace quelmora
