#pragma once

namespace quelmora {

class Clock;

/// Spaces frames evenly by sleeping.
class FramePacer {
public:
    explicit FramePacer(Clock& clock);

    /// Sleeps until the next frame is due, and returns the seconds since the last one began.
    double WaitForFrame(int framesPerSecond);

private:
    Clock& clock;
    double dueAt;
    double beganAt;
};

}  // namespace quelmora
