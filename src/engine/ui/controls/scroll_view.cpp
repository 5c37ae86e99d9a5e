/*
 * Moves the content by finger, then by inertia, and pulls it back when it is past an end. Drag
 * events set the position directly, while OnUpdate derives a velocity from the distance covered,
 * which Coast uses up after release. All of them measure against Limits, which is worked out anew
 * from the current rectangles on each call. Only the finger that began a drag can move or end it.
 */
#include "engine/ui/controls/scroll_view.h"

#include <cmath>
#include <utility>

#include "engine/scene/game_clock.h"
#include "engine/ui/raycast.h"

namespace quelmora {

namespace {

constexpr float GIVE_AT_ENDS = 0.4f;  // of the finger's way
constexpr float FRICTION = 2.2f;      // a second, as are the rates below
constexpr float FRICTION_PAST_ENDS = 25;
constexpr float SPRING_BACK_RATE = 12;
constexpr float VELOCITY_FOLLOW_RATE = 20;
constexpr float RESTING_SPEED = 4;  // canvas units a second
constexpr float RESTING_DISTANCE = 0.1f;

float Decay(float rate, float seconds) { return std::exp(-rate * seconds); }

Vec2 Clamp(Vec2 point, const Rect& limits) { return glm::clamp(point, limits.min, limits.max); }

}  // namespace

UiRect& ScrollView::Content() const { return content ? *content : GetObject().ChildAt(0).Get<UiRect>(); }

UiRect& ScrollView::Viewport() const { return Content().GetObject().Parent()->Get<UiRect>(); }

// At the highest position the lower left edges meet, at the lowest the upper right ones. Content
// 1000 high in a viewport of 400 has a range of 600. Smaller content has no range: both limits
// coincide, with the spare room shared out by the pivot.
Rect ScrollView::Limits() const {
    const UiRect& rect = Content();
    const Rect& view = Viewport().LocalRect();
    const Vec2 lowerLeft = rect.AnchorPoint() + rect.LocalRect().min;
    const Vec2 spare = glm::max(view.Size() - rect.Size(), 0.0f);
    const Vec2 excess = glm::max(rect.Size() - view.Size(), 0.0f);
    const Vec2 highest = view.min - lowerLeft + spare * rect.Pivot();
    return {highest - excess, highest};
}

Vec2 ScrollView::NormalizedPosition() const {
    const Rect limits = Limits();
    const Vec2 travelled = limits.max - Content().AnchoredPosition();
    const Vec2 range = limits.Size();
    // An axis without range reports 0, which avoids a division by zero.
    return {range.x > 0 ? travelled.x / range.x : 0, range.y > 0 ? travelled.y / range.y : 0};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    const Rect limits = Limits();
    Content().SetAnchoredPosition(limits.max - limits.Size() * position);
    StopMovement();
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    if (IsDragging()) return;
    draggingFinger = event.fingerIndex;
    const Vec2 position = Content().AnchoredPosition();
    const Vec2 inside = Clamp(position, Limits());
    // Undoes the resistance that OnDrag applies, so content caught while springing back doesn't
    // jump: 40 units past the end means that the finger has pulled 100.
    pulledTo = inside + (position - inside) / GIVE_AT_ENDS;
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (draggingFinger != event.fingerIndex) return;
    const Object& viewport = Viewport().GetObject();
    // Converting both points and subtracting leaves just the movement, in the viewport's own
    // units.
    const Vec2 step = ScreenToLocal(viewport, event.position) - ScreenToLocal(viewport, event.position - event.delta);
    const Rect limits = Limits();

    Vec2 position = Content().AnchoredPosition();
    for (const int axis : {0, 1}) {
        if (!MovesAlong(axis)) continue;
        pulledTo[axis] += step[axis];
        position[axis] = Lerp(Clamp(pulledTo, limits), pulledTo, GIVE_AT_ENDS)[axis];
    }
    Content().SetAnchoredPosition(position);
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
    if (draggingFinger != event.fingerIndex) return;
    // Cleared first, so that OnReleased already finds IsDragging false.
    draggingFinger.reset();
    OnReleased();
}

// Not a late update, so that a virtualised list sees this frame's position in its own.
void ScrollView::OnUpdate() {
    const float seconds = GameClock::Instance().UnscaledDelta();
    if (!IsDragging()) {
        Coast(seconds);
    } else if (seconds > 0) {
        const Vec2 fingerVelocity = (Content().AnchoredPosition() - lastPosition) / seconds;
        // Smooths out uneven finger movement at the same pace for any frame rate. At 60 frames a
        // second about 72% of the old velocity is kept.
        velocity = Lerp(fingerVelocity, velocity, Decay(VELOCITY_FOLLOW_RATE, seconds));
    }

    const Vec2 position = Content().AnchoredPosition();
    // The new position is stored before the signal goes out, so a move made by a listener is
    // reported in the next update.
    if (std::exchange(lastPosition, position) != position) scrolled.Emit(NormalizedPosition());
}

void ScrollView::Coast(float seconds) {
    const Vec2 before = Content().AnchoredPosition();
    const Vec2 inside = Clamp(before, Limits());

    Vec2 position = before;
    for (const int axis : {0, 1}) {
        if (!MovesAlong(axis)) continue;
        const float overshoot = before[axis] - inside[axis];
        const bool isPastEnd = std::abs(overshoot) > RESTING_DISTANCE;
        velocity[axis] *= Decay(isPastEnd ? FRICTION_PAST_ENDS : FRICTION, seconds);
        if (std::abs(velocity[axis]) < RESTING_SPEED) velocity[axis] = 0;
        // Starts from the limit and adds back what remains of the overshoot: 50 units become about
        // 41 after a sixtieth of a second. An overshoot within the resting distance is dropped,
        // which lands the content exactly on the limit.
        position[axis] = inside[axis] + velocity[axis] * seconds;
        if (isPastEnd) position[axis] += overshoot * Decay(SPRING_BACK_RATE, seconds);
    }
    if (position != before) Content().SetAnchoredPosition(position);
}

void ScrollView::OnDisable() {
    draggingFinger.reset();
    StopMovement();
}

}  // namespace quelmora
