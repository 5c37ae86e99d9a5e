#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "play/device/scripted_device.h"

namespace quelmora {

class Engine;

/// The game on the scripted device, over all its runs.
class HostedGame {
public:
    using Starter = std::function<void(Engine&)>;

    HostedGame(DeviceOptions options, Starter starter);
    ~HostedGame();

    bool IsStarted() const { return engine != nullptr; }
    bool IsPaused() const;
    bool HasQuit() const;

    /// Unless it has been; returns once the first scene has had its first update.
    void Start();

    /// Quits as a player would, and leaves the device ready for another start.
    void Stop();
    void SetPaused(bool isPaused);

    /// Delivers the event and runs its frame.
    void Send(WindowEvent event);

    /// Throws `ScriptError` once the game has quit.
    void RunFrame();

    /// These two end early when the game quits. `beforeFrame` may push events.
    void RunFrames(int count);
    void RunFor(
        double seconds, const std::function<void()>& beforeFrame = [] {});

    /// Throws `ScriptError` when it takes too long.
    void RunUntil(
        const std::function<bool()>& isDone, const std::function<void()>& beforeFrame = [] {});

    /// From now on frames are drawn and timed.
    void StartTiming() { isTiming = true; }
    const std::vector<double>& FrameMilliseconds() const { return frameMilliseconds; }

    ScriptedDevice device;

private:
    Starter starter;
    std::unique_ptr<Engine> engine;
    bool isTiming = false;
    std::vector<double> frameMilliseconds;
};

}  // namespace quelmora
