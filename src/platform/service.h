#pragma once

namespace quelmora {

/// Something that the device does for the game. Answers are delivered from `Poll`, on the main loop.
class Service {
public:
    virtual ~Service() = default;

    virtual void Poll() {}

    /// Called after the game has handled a pause, and before it hears of a resume.
    virtual void OnPause(bool /*isPaused*/) {}
};

}  // namespace quelmora
