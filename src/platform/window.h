#pragma once

#include <glm/vec2.hpp>
#include <string>
#include <variant>
#include <vector>

#include "platform/service.h"

namespace quelmora {

enum class Key { Back, Enter, Backspace, Tab, LeftShift, LeftControl, Digit1, Digit2, Digit3, C, E, I, T };

struct TouchEvent {
    enum class Phase { Down, Move, Up };
    Phase phase;
    int id;
    glm::vec2 position;  ///< pixels from the bottom left corner
};
struct KeyEvent {
    Key key;
    bool isDown;
};
struct TextEvent {
    std::string text;
};
/// A link that was pasted, dropped on the window or given on the command line.
struct LinkEvent {
    std::string url;
};
struct PauseEvent {
    bool isPaused;
};
struct QuitEvent {};

using WindowEvent = std::variant<TouchEvent, KeyEvent, TextEvent, LinkEvent, PauseEvent, QuitEvent>;

/// The rows that no notch or system bar covers, in pixels from the top edge.
struct SafeArea {
    float yMin;
    float yMax;
};

/// The screen and its OpenGL ES 3.0 context, which is current for as long as the window lives.
class Window : public Service {
public:
    virtual glm::ivec2 Size() const = 0;
    virtual SafeArea GetSafeArea() const = 0;

    virtual std::vector<WindowEvent> TakeEvents() = 0;
    virtual void SetTextInput(bool isOn) = 0;

    virtual void SetVerticalSync(bool isOn) = 0;

    /// Shows what was drawn into the default framebuffer, which has a depth buffer.
    virtual void Present() = 0;
};

}  // namespace quelmora
