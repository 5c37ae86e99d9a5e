/*
 * Works out when a free capsule is due from the number given before it.
 */
#include "collection/capsules/timetable.h"

namespace quelmora {

namespace {

constexpr std::chrono::minutes SECOND_CAPSULE_WAIT{60};
constexpr std::chrono::hours UNLOCK_HOUR{6};

}  // namespace

UtcTime FreeCapsuleTime(int given, UtcTime now) {
    using std::chrono::days;
    if (given == 0) return now;
    if (given == 1) return now + SECOND_CAPSULE_WAIT;
    // Flooring the local time gives today's midnight, so scheduling at 00:10 or at 23:50 leads
    // alike to 6:00 on the following local day.
    return ToUtc(std::chrono::floor<days>(ToLocal(now)) + days(1) + UNLOCK_HOUR);
}

}  // namespace quelmora
