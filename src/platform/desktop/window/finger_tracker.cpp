/*
 * Turns mouse and touch contacts into Down, Move and Up events with small ids and positions
 * relative to the portrait area. Both sources end in Track, which compares each report with the
 * fingers it remembers and adds an event only for a change.
 */
#include "platform/desktop/window/finger_tracker.h"

#include <algorithm>
#include <glm/common.hpp>
#include <limits>

namespace quelmora {

namespace {

// Far from the numbers that touch screens give their contacts.
constexpr std::int64_t MOUSE = std::numeric_limits<std::int64_t>::min();
// A second finger, so that a mouse can pinch and turn.
constexpr std::int64_t MIRRORED_MOUSE = MOUSE + 1;

}  // namespace

void FingerTracker::OnMouse(glm::vec2 point, bool isLeftDown, bool isRightDown) {
    const glm::vec2 position = point - glm::vec2(area.origin);
    Track(MOUSE, position, isLeftDown || isRightDown);
    // Mirrored through the area's centre: in an area of 400 by 800, (100, 200) gives (300, 600).
    // The right button alone holds both fingers down.
    Track(MIRRORED_MOUSE, glm::vec2(area.size) - position, isRightDown);
}

void FingerTracker::OnTouch(std::int64_t contact, glm::vec2 point, bool isDown) {
    Track(contact, point - glm::vec2(area.origin), isDown);
}

void FingerTracker::Track(std::int64_t contact, glm::vec2 position, bool isDown) {
    using enum TouchEvent::Phase;
    const glm::vec2 inside = glm::clamp(position, glm::vec2(0), glm::vec2(area.size));
    const auto found = fingers.find(contact);

    if (found == fingers.end()) {
        // A contact must begin inside the area. One pressed outside goes down once it is reported
        // inside; after that, its positions are clamped to the edge.
        if (!isDown || inside != position) return;
        // Chosen before the new entry is added, whose initial id could otherwise count as taken.
        const int id = LowestFreeId();
        fingers[contact] = {id, inside};
        events.emplace_back(TouchEvent{Down, id, inside});
    } else if (!isDown) {
        // Reports the last position itself, without a Move before it. The id is free for another
        // finger once the entry is erased.
        events.emplace_back(TouchEvent{Up, found->second.id, inside});
        fingers.erase(found);
    } else if (found->second.position != inside) {
        found->second.position = inside;
        events.emplace_back(TouchEvent{Move, found->second.id, inside});
    }
}

// With ids 0 and 2 in use this gives 1, so ids stay below the number of fingers held at once.
int FingerTracker::LowestFreeId() const {
    int id = 0;
    while (std::any_of(fingers.begin(), fingers.end(), [&](const auto& entry) { return entry.second.id == id; })) ++id;
    return id;
}

}  // namespace quelmora
