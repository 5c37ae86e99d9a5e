#pragma once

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

    bool IsKeyHeld(Key key) const;
    bool WasKeyPressed(Key key) const;
    bool WasKeyReleased(Key key) const;
    const std::string& TypedText() const;

    /// Oldest first. The game may append a finger of its own.
    std::vector<Finger> fingers;
};

}  // namespace quelmora
