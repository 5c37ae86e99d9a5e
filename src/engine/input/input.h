#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/input/finger.h"
#include "platform/support/singleton.h"
#include "platform/window.h"

namespace quelmora {

/// This frame's fingers and keys.
class Input : public Singleton<Input> {
public:
    /// Retires the fingers that were lifted in the last frame, and takes in what has happened since.
    void BeginFrame(const std::vector<WindowEvent>& events);

    /// Lets go of every key now, and of every finger in the next frame.
    void ReleaseAll();

    bool IsKeyHeld(Key key) const { return held.contains(key); }
    bool WasKeyPressed(Key key) const { return pressed.contains(key); }
    bool WasKeyReleased(Key key) const { return released.contains(key); }
    const std::string& TypedText() const { return typed; }

    /// Oldest first. The game may append a finger of its own.
    std::vector<Finger> fingers;

private:
    void AgeFingers();
    void ApplyTouches();
    bool Apply(const TouchEvent& touch);
    void Apply(const KeyEvent& event);

    std::vector<TouchEvent> waitingTouches;
    std::set<Key> held;
    std::set<Key> pressed;
    std::set<Key> released;
    std::string typed;
};

}  // namespace quelmora
