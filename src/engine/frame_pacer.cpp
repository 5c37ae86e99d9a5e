#include "engine/frame_pacer.h"

#include <algorithm>
#include <utility>

#include "platform/clock.h"

namespace quelmora {

FramePacer::FramePacer(Clock& clock) : clock(clock), dueAt(clock.RealTime()), beganAt(dueAt) {}

double FramePacer::WaitForFrame(int framesPerSecond) {
    // Counted from when the last frame was due, so that oversleeping doesn't add up; lost time is not caught up.
    dueAt = std::max(dueAt + 1.0 / std::max(framesPerSecond, 1), clock.RealTime());
    clock.SleepUntil(dueAt);
    const double now = clock.RealTime();
    return now - std::exchange(beganAt, now);
}

}  // namespace quelmora
