#include "shell/hints/finger_panel.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <unordered_map>

#include "engine/scene/game_clock.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/screen_walk.h"
#include "engine/ui/text.h"
#include "shell/hints/modal_panel.h"
#include "slime/slimer.h"

namespace quelmora {

namespace {

using Lean = FingerPanel::Lean;

float AreaOf(std::span<const Vec2> polygon) {
    float twice = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 a = polygon[i];
        const Vec2 b = polygon[(i + 1) % polygon.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return std::abs(twice) / 2;
}

/// Keeps the part of a convex polygon on the side of `edge` where `axis` is at least `edge` (or at most, with
/// `keepsBelow`).
std::vector<Vec2> Clip(const std::vector<Vec2>& polygon, int axis, float edge, bool keepsBelow) {
    const auto inside = [&](Vec2 point) { return keepsBelow ? point[axis] <= edge : point[axis] >= edge; };
    std::vector<Vec2> kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 a = polygon[i];
        const Vec2 b = polygon[(i + 1) % polygon.size()];
        if (inside(a)) kept.push_back(a);
        if (inside(a) != inside(b)) kept.push_back(a + (b - a) * ((edge - a[axis]) / (b[axis] - a[axis])));
    }
    return kept;
}

/// What a tapping hand should leave alone, in the panel's space: every other control, lest it seem to point there, and
/// every word on the screen, its target's as well as the others, such as the coins.
struct Surroundings {
    std::vector<Rect> controls;
    std::vector<Rect> words;
};

/// How much of them a hand hides. Slivers of a word, a unit or so, don't count; a control it barely touches does.
struct Cover {
    float controls = 0;
    float words = 0;

    static constexpr float SLIVER = 1;
    static constexpr float TOUCH = 0.01f;

    bool IsBetterThan(const Cover& other) const {
        if (std::abs(controls - other.controls) > TOUCH) return controls < other.controls;
        return words < other.words - SLIVER;
    }
    bool IsNothing() const { return controls <= TOUCH && words <= SLIVER; }
};

/// The hand as it taps, turned and perhaps mirrored about the fingertip, where the fingertip is at `tip`.
class PlacedSweep {
public:
    PlacedSweep(const FingerPanel::TapPose& pose, Vec2 tip, Lean lean)
        : pose(pose),
          scale(lean.scale),
          tip(tip),
          across(Heading(lean.degrees) * (lean.mirrored ? -1.0f : 1.0f)),
          along(Heading(lean.degrees + 90)),
          bounds(BoundsOf(Placed(Scaled(pose.sweep)))) {}

    bool LiesWithin(const Rect& screen) const { return Encloses(screen, bounds); }

    // Its whole picture for the controls, and only what the hand fills of it for the words.
    Cover Hides(const Surroundings& around) const {
        Cover cover;
        for (const Rect& control : around.controls) cover.controls += AreaHidden(control, Scaled(pose.sweep));
        for (const Rect& words : around.words) {
            for (const Rect& part : pose.parts) cover.words += AreaHidden(words, Scaled(part));
        }
        return cover;
    }

private:
    Rect Scaled(const Rect& rect) const { return {rect.min * scale, rect.max * scale}; }

    std::array<Vec2, 4> Placed(const Rect& rect) const {
        std::array<Vec2, 4> corners = Corners(rect);
        for (Vec2& corner : corners) corner = tip + corner.x * across + corner.y * along;
        return corners;
    }

    // In the hand's own axes, where the part stands upright.
    float AreaHidden(const Rect& rect, const Rect& part) const {
        if (!Overlap(bounds, rect)) return 0;
        std::vector<Vec2> polygon;
        for (const Vec2 corner : Corners(rect)) {
            const Vec2 offset = corner - tip;
            polygon.emplace_back(glm::dot(offset, across), glm::dot(offset, along));
        }
        for (int axis = 0; axis < 2 && !polygon.empty(); ++axis) {
            polygon = Clip(polygon, axis, part.min[axis], false);
            if (!polygon.empty()) polygon = Clip(polygon, axis, part.max[axis], true);
        }
        return polygon.size() < 3 ? 0 : AreaOf(polygon);
    }

    const FingerPanel::TapPose& pose;
    float scale;
    Vec2 tip;
    Vec2 across;  ///< where the picture's own x axis points
    Vec2 along;   ///< and its y axis
    Rect bounds;
};

// The authored lean where it keeps the hand on the screen and hides nothing. Otherwise the nearest turn, of that lean
// or of its mirror image, that keeps it on the screen and hides the least: of other controls first, then of the
// words. Where its full size hides something whichever way it turns, it may shrink, down to half its size in a corner
// as crowded as the coins beside the pack. It keeps the lean it has while no other does better.
Lean FitLean(const FingerPanel::TapPose& pose, float authored, Vec2 tip, const Rect& screen, const Surroundings& around,
             const std::optional<Lean>& present) {
    constexpr float STEP = 2;
    std::optional<std::pair<Cover, Lean>> best;
    if (const PlacedSweep there(pose, tip, present.value_or(Lean{})); present && there.LiesWithin(screen)) {
        best.emplace(there.Hides(around), *present);
        if (best->first.IsNothing()) return *present;
    }
    for (const float scale : {1.0f, 0.85f, 0.7f, 0.6f, 0.5f}) {
        for (float turn = 0; turn <= 180; turn += STEP) {
            for (const float sign : {1.0f, -1.0f}) {
                for (const bool mirrored : {false, true}) {
                    const Lean lean{(mirrored ? -authored : authored) + sign * turn, mirrored, scale};
                    const PlacedSweep placed(pose, tip, lean);
                    if (!placed.LiesWithin(screen)) continue;
                    const Cover cover = placed.Hides(around);
                    if (!best || cover.IsBetterThan(best->first)) best.emplace(cover, lean);
                    if (cover.IsNothing()) return lean;
                }
            }
        }
    }
    return best ? best->second : Lean{.degrees = authored};
}

bool IsControl(Object& object) { return FindPointerTarget<PressHandler>(&object) == &object; }

bool IsWithin(const Object& object, const Object& ancestor) {
    for (const Object* above = &object; above; above = above->Parent()) {
        if (above == &ancestor) return true;
    }
    return false;
}

/// Gathers what shows on the screen around the hand's target, in the panel's space: the words, and the controls
/// with whatever of them juts out, such as a badge on a corner. The target's own parts are not other controls.
Surroundings Survey(Object& top, const Object& panel, const Object& target) {
    const std::vector<SeenPart> seen = WalkTheScreen(top, panel, panel, panel.Get<UiRect>().LocalRect());
    std::unordered_map<const Object*, Rect> controls;
    Surroundings found;
    const auto add = [](std::vector<Rect>& rects, const SeenPart& part, const Rect& rect) {
        if (const std::optional<Rect> shown = part.Seen(rect)) rects.push_back(*shown);
    };
    for (const SeenPart& part : seen) {
        Object& object = *part.object;
        if (part.letters) add(found.words, part, *part.letters);
        if (IsWithin(object, target)) continue;
        if (IsControl(object) && !IsWithin(target, object)) {
            controls.emplace(&object, part.rect);
            add(found.controls, part, part.rect);
        } else if (part.isPainted) {
            Object* control = FindPointerTarget<PressHandler>(&object);
            const auto own = control ? controls.find(control) : controls.end();
            if (own != controls.end() && !Encloses(own->second, part.rect)) add(found.controls, part, part.rect);
        }
    }
    return found;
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
        LeanIntoView(false);
    }
}

void FingerPanel::Point(Object& target, float delay, bool down) {
    if (!target.IsShown()) return;
    if (ModalPanel::IsModalPanelActive() && !target.FindInParents<ModalPanel>()) return;

    Object* marker = target.FindDeepChild("FingerPos");
    Object& aim = marker ? *marker : target;
    if (state == State::POINT_BUTTON && pointTo.Get() == &aim) return;

    pointDown = down;
    pointAt = target;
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
        LeanIntoView(true);
        fingerAnimator->SetTrigger(pointDown ? "PointDown" : "PointUp");
    } else if (fingerTarget->IsActive()) {
        fingerTarget->localPosition = Vec3(0);
        fingerTarget->localRotation = NO_ROTATION;
        fingerTarget->localScale = Vec3(1);
        fingerAnimator->SetTrigger(state == State::DRAG_PLAY ? "SwipeSlime" : "StirSlime");
    }
}

// In the panel's own space, which is the screen's. Looked at again when the hand or the screen moves, and now and then
// for what has come or gone around it.
void FingerPanel::LeanIntoView(bool isNewAim) {
    constexpr float LOOK_AGAIN = 0.5f;  // seconds
    const Mat4 toPanel = glm::inverse(GetObject().WorldMatrix());
    const Vec2 tip(toPanel * glm::vec4(fingerTarget->WorldPosition(), 1));
    const Rect screen = GetObject().Get<UiRect>().LocalRect();
    leanAge += DeltaTime();
    if (!isNewAim && tip == leanTip && screen == leanScreen && leanAge < LOOK_AGAIN) return;
    leanTip = tip;
    leanScreen = screen;
    leanAge = 0;

    const Object& target = pointAt ? *pointAt : *pointTo;
    auto* dialog = target.FindInParents<ModalPanel>();  // what lies under an open dialog is out of reach anyway
    Object& top = dialog ? dialog->GetObject() : GetObject().FindInParents<Canvas>()->GetObject();
    const Surroundings around = Survey(top, GetObject(), target);
    const float authored = pointDown ? tapPose.downLean : tapPose.upLean;
    if (isNewAim) lean.reset();
    lean = FitLean(tapPose, authored, tip, screen, around, lean);
    fingerTarget->localRotation = EulerRotation({0, 0, lean->degrees});
    fingerTarget->localScale = {lean->mirrored ? -lean->scale : lean->scale, lean->scale, 1};
}

std::optional<Vec2> FingerPanel::PointPos() const {
    if (!IsPlaying()) return std::nullopt;
    return GetObject().FindInParents<Canvas>()->GetCamera().WorldToScreen(fingerPointer->WorldPosition());
}

}  // namespace quelmora
