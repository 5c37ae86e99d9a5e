#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "platform/desktop/window/portrait_area.h"
#include "platform/window.h"

namespace quelmora {

/// Turns the mouse and the touch screen into fingers. Points are pixels from the window's bottom left corner.
class FingerTracker {
public:
    FingerTracker(const PortraitArea& area, std::vector<WindowEvent>& events) : area(area), events(events) {}

    /// Either button holds a finger down; the right one adds a second, mirrored through the middle of the area.
    void OnMouse(glm::vec2 point, bool isLeftDown, bool isRightDown);

    void OnTouch(std::int64_t contact, glm::vec2 point, bool isDown);

private:
    struct Finger {
        int id;
        glm::vec2 position;
    };

    void Track(std::int64_t contact, glm::vec2 position, bool isDown);
    int LowestFreeId() const;

    const PortraitArea& area;
    std::vector<WindowEvent>& events;
    std::map<std::int64_t, Finger> fingers;
};

}  // namespace quelmora
