/*
 * Turns gestures into touch and key events for the scripted device, and runs the frames in which
 * the game sees them. `fingers` holds the last point of each finger that is down; `Down`, `Move`
 * and `Up` keep it in step with the pushed events, and the gestures build on these three. A stir
 * has a beginning, one step before each frame and an end, and its angle carries over to the next
 * stir.
 */
#include "play/hand.h"

#include <cmath>
#include <limits>
#include <numbers>

#include "engine/input/input.h"
#include "engine/scene/game_clock.h"
#include "play/screen.h"
#include "play/script_error.h"

namespace quelmora {

namespace {

// Well inside the bowl, and at about four times the pace that counts as stirring.
constexpr float STIR_RADIUS = 0.11f;  // of the screen's height
// A full turn takes about 31 frames, 2π / 0.2.
constexpr float STIR_STEP = 0.2f;     // radians a frame

constexpr float STROKE_SECONDS = 3;
// No age exceeds infinity, so a stroke is never ended for its length.
constexpr float ONE_STROKE = std::numeric_limits<float>::infinity();

/// The slime ignores a finger that came down on the interface, so a player would lift it and try again.
bool NeedsNewStroke(int id, float strokeSeconds) {
    const std::vector<Finger>& fingers = Input::Instance().fingers;
    const auto finger = std::ranges::find(fingers, id, &Finger::index);
    // A new stroke begun here would start over the interface again, so the finger has to move off
    // it first.
    if (finger == fingers.end() || !finger->isSet || finger->isOverGui) return false;
    return finger->startedOverGui || finger->age > strokeSeconds;
}

}  // namespace

void Hand::Down(int id, Vec2 point) {
    if (!fingers.emplace(id, point).second) Fail("finger {} is down already", id);
    game.device.Push(TouchEvent{TouchEvent::Phase::Down, id, point});
}

void Hand::Move(int id, Vec2 point) {
    if (!fingers.contains(id)) return;
    fingers[id] = point;
    game.device.Push(TouchEvent{TouchEvent::Phase::Move, id, point});
}

void Hand::Up(int id) {
    // `extract` forgets the finger and yields its last point, which is where the lift is reported.
    // A finger that isn't down is ignored, so callers may lift without asking.
    if (const auto finger = fingers.extract(id))
        game.device.Push(TouchEvent{TouchEvent::Phase::Up, id, finger.mapped()});
}

// With zero seconds `RunFor` never calls back, so `Drag` doesn't reach its division by `seconds`.
void Hand::Tap(Vec2 point) { Drag(point, point, 0); }

void Hand::Drag(Vec2 from, Vec2 to, double seconds) {
    const int id = FreeId();
    Down(id, from);
    game.RunFrame();

    const double start = Device().clock->RealTime();
    game.RunFor(seconds, [&] {
        // The callback runs ahead of its frame, so the delta is added to aim for that frame's
        // time. In a drag of 0.5 s, an elapsed 0.25 s gives the midpoint.
        const double elapsed = Device().clock->RealTime() - start + GameClock::Instance().UnscaledDelta();
        Move(id, Lerp(from, to, static_cast<float>(elapsed / seconds)));
    });
    Move(id, to);
    Up(id);
    // Unlike `RunFrame`, this doesn't throw if the gesture has made the game quit.
    game.RunFrames(1);
}

void Hand::Press(Key key) {
    // `Send` runs a frame with the key down, so press and release fall in separate frames.
    game.Send(KeyEvent{key, true});
    game.device.Push(KeyEvent{key, false});
    game.RunFrames(1);
}

void Hand::Stir(double seconds, int fingerCount) {
    const std::vector<int> ids = BeginStir(fingerCount);
    game.RunFor(seconds, [&] { StirOnce(ids, ONE_STROKE); });
    EndStir(ids);
}

void Hand::StirUntil(const std::function<bool()>& isDone) {
    if (isDone()) return;
    const std::vector<int> ids = BeginStir(1);
    game.RunUntil(isDone, [&] { StirOnce(ids, STROKE_SECONDS); });
    EndStir(ids);
}

// Also not one whose lift the game has yet to hear of.
int Hand::FreeId() const {
    const auto isSeen = [](int id) {
        return std::ranges::any_of(Input::Instance().fingers,
                                   [id](const Finger& finger) { return finger.index == id && finger.isSet; });
    };
    int id = 0;
    while (fingers.contains(id) || isSeen(id)) ++id;
    return id;
}

std::vector<int> Hand::BeginStir(int fingerCount) {
    std::vector<int> ids;
    for (int i = 0; i < fingerCount; ++i) {
        // `Down` records the number at once, so the next `FreeId` gives another.
        ids.push_back(FreeId());
        Down(ids.back(), StirPoint(i, fingerCount));
    }
    game.RunFrame();
    return ids;
}

void Hand::StirOnce(const std::vector<int>& ids, float strokeSeconds) {
    // Wrapping keeps the angle small, where a float still resolves the step well.
    stirAngle = std::fmod(stirAngle + STIR_STEP, 2 * std::numbers::pi_v<float>);
    for (std::size_t i = 0; i < ids.size(); ++i) {
        const Vec2 point = StirPoint(i, ids.size());
        if (!fingers.contains(ids[i])) {
            Down(ids[i], point);
        } else if (NeedsNewStroke(ids[i], strokeSeconds)) {
            // The next call finds the finger gone from `fingers` and puts it down again under the
            // same number.
            Up(ids[i]);
        } else {
            Move(ids[i], point);
        }
    }
}

void Hand::EndStir(const std::vector<int>& ids) {
    for (const int id : ids) Up(id);
    game.RunFrames(1);
}

Vec2 Hand::StirPoint(std::size_t finger, std::size_t fingerCount) const {
    // Spreads the fingers evenly: three of them stand at 0, 1/3 and 2/3 of a turn.
    const float turn = static_cast<float>(finger) / static_cast<float>(fingerCount);
    const float angle = stirAngle + 2 * std::numbers::pi_v<float> * turn;
    return ScreenSize() / 2.0f + Vec2(std::cos(angle), std::sin(angle)) * STIR_RADIUS * ScreenSize().y;
}

}  // namespace quelmora
