#include "shell/hints/finger_panel.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

#include "engine/scene/game_clock.h"
#include "engine/ui/canvas.h"
#include "shell/hints/modal_panel.h"
#include "slime/slimer.h"

namespace quelmora {

namespace {

struct Lean {
    float degrees;
    bool mirrored;
};

std::array<Vec2, 4> Corners(const Rect& rect) {
    return {rect.min, Vec2(rect.max.x, rect.min.y), rect.max, Vec2(rect.min.x, rect.max.y)};
}

Rect BoundsOf(std::span<const Vec2> points) {
    Rect bounds{points.front(), points.front()};
    for (const Vec2 point : points) {
        bounds.min = glm::min(bounds.min, point);
        bounds.max = glm::max(bounds.max, point);
    }
    return bounds;
}

bool Encloses(const Rect& outer, const Rect& inner) { return outer.Contains(inner.min) && outer.Contains(inner.max); }

/// The swept rectangle, turned and perhaps mirrored about the fingertip, where the fingertip is at `tip`.
class PlacedSweep {
public:
    PlacedSweep(const Rect& sweep, Vec2 tip, Lean lean)
        : sweep(sweep),
          tip(tip),
          across(Heading(lean.degrees) * (lean.mirrored ? -1.0f : 1.0f)),
          along(Heading(lean.degrees + 90)) {}

    bool LiesWithin(const Rect& screen) const { return Encloses(screen, BoundsOf(Placed())); }

    bool Covers(Vec2 point) const {
        const Vec2 offset = point - tip;
        return sweep.Contains({glm::dot(offset, across), glm::dot(offset, along)});
    }

private:
    std::array<Vec2, 4> Placed() const {
        std::array<Vec2, 4> corners = Corners(sweep);
        for (Vec2& corner : corners) corner = tip + corner.x * across + corner.y * along;
        return corners;
    }

    Rect sweep;
    Vec2 tip;
    Vec2 across;  ///< where the picture's own x axis points
    Vec2 along;   ///< and its y axis
};

// The authored lean where it keeps the hand on the screen. Otherwise the nearest turn, of that lean or of its mirror
// image, that keeps it there and leaves the marks in sight; failing that, one that keeps it on the screen at least.
Lean FitLean(const Rect& sweep, float authored, Vec2 tip, const Rect& screen, std::span<const Vec2> marks) {
    constexpr float STEP = 2;
    if (PlacedSweep(sweep, tip, {authored, false}).LiesWithin(screen)) return {authored, false};
    for (const bool mindsMarks : {true, false}) {
        for (float turn = 0; turn <= 180; turn += STEP) {
            for (const float sign : {1.0f, -1.0f}) {
                for (const bool mirrored : {false, true}) {
                    const Lean lean{(mirrored ? -authored : authored) + sign * turn, mirrored};
                    const PlacedSweep placed(sweep, tip, lean);
                    const auto covers = [&placed](Vec2 mark) { return placed.Covers(mark); };
                    if (placed.LiesWithin(screen) && !(mindsMarks && std::ranges::any_of(marks, covers))) return lean;
                }
            }
        }
    }
    return {authored, false};
}

}  // namespace

// Not on creation: a dialog that is created earlier already asks the hand to hide.
void FingerPanel::OnAttach() {
    fingerTarget = GetObject().DeepChild("FingerTarget");
    fingerPointer = GetObject().DeepChild("FingerPointer");
    fingerAnimator = GetObject().DeepChild<Animator>("FingerAnimator");
}

void FingerPanel::OnUpdate() {
    timer += DeltaTime();
    const bool isDemonstrating = state == State::DRAG_PLAY || state == State::DRAG_STIR;
    if (state == State::DELAY && timer > delayDuration) {
        SetState(nextState);
    } else if (isDemonstrating && Slimer::Instance().Fingers().IsFingerTouching()) {
        Hide();
    } else if (state == State::POINT_BUTTON && pointTo) {
        fingerTarget->SetWorldPosition(pointTo->WorldPosition());  // a new window size or a scroll moves the control
        LeanIntoView();
    }
}

void FingerPanel::Point(Object& target, float delay, bool down) {
    if (!target.IsShown()) return;
    if (ModalPanel::IsModalPanelActive() && !target.FindInParents<ModalPanel>()) return;

    Object* marker = target.FindDeepChild("FingerPos");
    Object& aim = marker ? *marker : target;
    if (state == State::POINT_BUTTON && pointTo.Get() == &aim) return;

    pointDown = down;
    pointTo = aim;
    EnterAfter(State::POINT_BUTTON, delay);
}

void FingerPanel::ShowSample(State sample, float delay) {
    if (!ModalPanel::IsModalPanelActive()) EnterAfter(sample, delay);
}

void FingerPanel::EnterAfter(State next, float delay) {
    nextState = next;
    delayDuration = delay;
    SetState(State::DELAY);
}

void FingerPanel::SetState(State newState) {
    const bool hasLostItsAim = newState == State::POINT_BUTTON && !(pointTo && pointTo->IsShown());
    state = hasLostItsAim ? State::OFF : newState;
    timer = 0;
    GetObject().SetActive(true);
    fingerTarget->SetActive(state != State::OFF && state != State::DELAY);

    if (state == State::POINT_BUTTON) {
        fingerTarget->SetWorldPosition(pointTo->WorldPosition());
        LeanIntoView();
        fingerAnimator->SetTrigger(pointDown ? "PointDown" : "PointUp");
    } else if (fingerTarget->IsActive()) {
        fingerTarget->localPosition = Vec3(0);
        fingerTarget->localRotation = NO_ROTATION;
        fingerTarget->localScale = Vec3(1);
        fingerAnimator->SetTrigger(state == State::DRAG_PLAY ? "SwipeSlime" : "StirSlime");
    }
}

// In the panel's own space, which is the screen's.
void FingerPanel::LeanIntoView() {
    const Mat4 toPanel = glm::inverse(GetObject().WorldMatrix());
    const auto onPanel = [&toPanel](Vec3 world) { return Vec2(toPanel * glm::vec4(world, 1)); };
    std::vector<Vec2> marks;
    for (const Handle<Object>& area : inSight) {
        if (area && area->IsShown()) marks.push_back(onPanel(area->Get<UiRect>().WorldCenter()));
    }
    const float authored = pointDown ? tapPose.downLean : tapPose.upLean;
    const Rect screen = GetObject().Get<UiRect>().LocalRect();
    const Lean lean = FitLean(tapPose.sweep, authored, onPanel(fingerTarget->WorldPosition()), screen, marks);
    fingerTarget->localRotation = EulerRotation({0, 0, lean.degrees});
    fingerTarget->localScale = {lean.mirrored ? -1 : 1, 1, 1};
}

std::optional<Vec2> FingerPanel::PointPos() const {
    if (!IsPlaying()) return std::nullopt;
    return GetObject().FindInParents<Canvas>()->GetCamera().WorldToScreen(fingerPointer->WorldPosition());
}

}  // namespace quelmora
