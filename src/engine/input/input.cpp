/*
 * Turns window events into the state of fingers and keys for one frame. Key events apply at once,
 * but touches go through a queue, because a finger has to show its going down and its lifting in
 * separate frames. BeginFrame first ages the known fingers and then applies the queue; what can't
 * be applied yet stays for the next frame.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <utility>

#include "engine/scene/game_clock.h"
#include "platform/platform.h"

namespace quelmora {

namespace {

bool IsTap(const Finger& finger) {
    constexpr float LONGEST_TAP = 0.25f;
    constexpr float FARTHEST_TAP = 0.02f;  // of the screen's height
    // On a window 1000 high, the finger may end up to 20 from where it started.
    const float reach = FARTHEST_TAP * static_cast<float>(Device().window->Size().y);
    return finger.age <= LONGEST_TAP && glm::distance(finger.screenPosition, finger.startScreenPosition) <= reach;
}

}  // namespace

void Input::BeginFrame(const std::vector<WindowEvent>& events) {
    pressed.clear();
    released.clear();
    typed.clear();
    for (const WindowEvent& event : events) {
        if (const auto* touch = std::get_if<TouchEvent>(&event)) waitingTouches.push_back(*touch);
        if (const auto* key = std::get_if<KeyEvent>(&event)) Apply(*key);
        if (const auto* text = std::get_if<TextEvent>(&event)) typed += text->text;
    }
    AgeFingers();
    ApplyTouches();
}

void Input::ReleaseAll() {
    // These keys don't count as released in this frame, and their later key-up events find nothing
    // to erase and are ignored.
    held.clear();
    waitingTouches.clear();
    for (const Finger& finger : fingers) {
        // Queued rather than applied, so that the next frame still shows each finger being lifted.
        if (finger.isSet) waitingTouches.push_back({TouchEvent::Phase::Up, finger.index, finger.screenPosition});
    }
}

void Input::AgeFingers() {
    // Must come before new touches are applied, so that a reused id starts a fresh finger.
    std::erase_if(fingers, [](const Finger& finger) { return !finger.isSet; });
    for (Finger& finger : fingers) {
        finger.wasSet = true;
        finger.lastScreenPosition = finger.screenPosition;
        finger.age += GameClock::Instance().UnscaledDelta();
    }
}

// Once an event of a finger has to wait, so do its later ones.
void Input::ApplyTouches() {
    // The queue is swapped out so that waiting touches can be put back in order. With down, move
    // and up in one batch, the down applies now, and the move and up both apply in the next frame.
    for (const TouchEvent& touch : std::exchange(waitingTouches, {})) {
        const bool isBehind = std::ranges::find(waitingTouches, touch.id, &TouchEvent::id) != waitingTouches.end();
        if (isBehind || !Apply(touch)) waitingTouches.push_back(touch);
    }
}

// False when the event must wait, because going down and being lifted each take a frame of their own.
bool Input::Apply(const TouchEvent& touch) {
    const auto finger = std::ranges::find(fingers, touch.id, &Finger::index);
    if (finger == fingers.end()) {
        // A move or lift of an unknown finger is used up without effect.
        if (touch.phase != TouchEvent::Phase::Down) return true;
        fingers.push_back({.index = touch.id,
                           .isSet = true,
                           .screenPosition = touch.position,
                           .lastScreenPosition = touch.position,
                           .startScreenPosition = touch.position});
        return true;
    }
    if (finger->IsDown() || finger->IsUp()) return false;

    finger->totalMovement += glm::distance(finger->screenPosition, touch.position);
    finger->screenPosition = touch.position;
    finger->isSet = touch.phase != TouchEvent::Phase::Up;
    // Needs the new position and isSet from the lines above.
    finger->isTap = finger->IsUp() && IsTap(*finger);
    return true;
}

void Input::Apply(const KeyEvent& event) {
    if (event.isDown) {
        held.insert(event.key);
        pressed.insert(event.key);
    } else if (held.erase(event.key) > 0) {
        released.insert(event.key);
    }
}

}  // namespace quelmora
