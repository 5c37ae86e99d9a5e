/*
 * Measures elapsed time on the steady clock, which changes to the system's time don't disturb, and
 * takes dates from the system clock.
 */
#include "platform/desktop/system/system_clock.h"

#include <ctime>
#include <thread>

namespace quelmora {

namespace chrono = std::chrono;

double SystemClock::RealTime() const { return chrono::duration<double>(chrono::steady_clock::now() - start).count(); }

void SystemClock::SleepUntil(double realTime) {
    // A time already past gives a negative duration, and the sleep returns at once.
    std::this_thread::sleep_for(chrono::duration<double>(realTime - RealTime()));
}

UtcTime SystemClock::UtcNow() const { return chrono::floor<Ticks>(chrono::system_clock::now()); }

chrono::seconds SystemClock::ZoneOffset(UtcTime at) const {
    const std::time_t seconds = chrono::floor<chrono::seconds>(at).time_since_epoch().count();
    std::tm local{};
    localtime_r(&seconds, &local);
    // Seconds east of UTC with daylight saving included, so 7200 for two hours ahead.
    return chrono::seconds(local.tm_gmtoff);
}

}  // namespace quelmora
