#pragma once

namespace quelmora {

/// Real seconds, whatever the game's time scale.
class StopwatchTimer {
public:
    static StopwatchTimer Start() { return {}; }

    /// Since the start.
    float Total() const;

    /// Starts again, and returns the total so far.
    float Reset();

    /// Since the last reading: successive readings time successive steps.
    float Duration();
    void InitDuration() { now = Read(); }
    float Last() const { return lastDuration; }

private:
    StopwatchTimer() = default;
    static double Read();

    double start = Read();
    double now = start;
    float lastDuration = 0;
};

}  // namespace quelmora
