#include "shell/hints/finger_panel.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <span>

#include "engine/scene/game_clock.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/text.h"
#include "shell/hints/modal_panel.h"
#include "slime/slimer.h"

namespace quelmora {

namespace {

struct Lean {
    float degrees;
    bool mirrored;
    float scale = 1;
};

bool Encloses(const Rect& outer, const Rect& inner) { return outer.Contains(inner.min) && outer.Contains(inner.max); }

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

/// What a tapping hand should leave alone, in the panel's space: every other control, lest it seem to point there, the
/// words of its own target, which it should hide as little of as it can, and after those the other words on the screen,
/// such as the coins.
struct Surroundings {
    std::vector<Rect> controls;
    std::vector<Rect> words;
    std::vector<Rect> otherWords;
};

/// How much of them a hand hides. Slivers of a unit or so don't count.
struct Cover {
    float controls = 0;
    float words = 0;
    float otherWords = 0;

    bool IsBetterThan(const Cover& other) const {
        constexpr float SLIVER = 1;
        if (std::abs(controls - other.controls) > SLIVER) return controls < other.controls;
        if (std::abs(words - other.words) > SLIVER) return words < other.words;
        return otherWords < other.otherWords - SLIVER;
    }
    bool IsNothing() const { return controls <= 1 && words <= 1 && otherWords <= 1; }
};

/// The swept rectangle, turned and perhaps mirrored about the fingertip, where the fingertip is at `tip`.
class PlacedSweep {
public:
    PlacedSweep(const Rect& sweep, Vec2 tip, Lean lean)
        : sweep{sweep.min * lean.scale, sweep.max * lean.scale},
          tip(tip),
          across(Heading(lean.degrees) * (lean.mirrored ? -1.0f : 1.0f)),
          along(Heading(lean.degrees + 90)),
          bounds(BoundsOf(Placed())) {}

    bool LiesWithin(const Rect& screen) const { return Encloses(screen, bounds); }

    Cover Hides(const Surroundings& around) const {
        Cover cover;
        for (const Rect& control : around.controls) cover.controls += AreaHidden(control);
        for (const Rect& words : around.words) cover.words += AreaHidden(words);
        for (const Rect& words : around.otherWords) cover.otherWords += AreaHidden(words);
        return cover;
    }

private:
    std::array<Vec2, 4> Placed() const {
        std::array<Vec2, 4> corners = Corners(sweep);
        for (Vec2& corner : corners) corner = tip + corner.x * across + corner.y * along;
        return corners;
    }

    // In the hand's own axes, where the sweep stands upright.
    float AreaHidden(const Rect& rect) const {
        if (!Overlap(bounds, rect)) return 0;
        std::vector<Vec2> polygon;
        for (const Vec2 corner : Corners(rect)) {
            const Vec2 offset = corner - tip;
            polygon.emplace_back(glm::dot(offset, across), glm::dot(offset, along));
        }
        for (int axis = 0; axis < 2 && !polygon.empty(); ++axis) {
            polygon = Clip(polygon, axis, sweep.min[axis], false);
            if (!polygon.empty()) polygon = Clip(polygon, axis, sweep.max[axis], true);
        }
        return polygon.size() < 3 ? 0 : AreaOf(polygon);
    }

    Rect sweep;
    Vec2 tip;
    Vec2 across;  ///< where the picture's own x axis points
    Vec2 along;   ///< and its y axis
    Rect bounds;
};

// The authored lean where it keeps the hand on the screen and hides nothing. Otherwise the nearest turn, of that lean
// or of its mirror image, that keeps it on the screen and hides the least: of other controls first, then of the
// target's words. Where its full size hides something whichever way it turns, it may shrink a little.
Lean FitLean(const Rect& sweep, float authored, Vec2 tip, const Rect& screen, const Surroundings& around) {
    constexpr float STEP = 2;
    std::optional<std::pair<Cover, Lean>> best;
    for (const float scale : {1.0f, 0.85f, 0.7f}) {
        for (float turn = 0; turn <= 180; turn += STEP) {
            for (const float sign : {1.0f, -1.0f}) {
                for (const bool mirrored : {false, true}) {
                    const Lean lean{(mirrored ? -authored : authored) + sign * turn, mirrored, scale};
                    const PlacedSweep placed(sweep, tip, lean);
                    if (!placed.LiesWithin(screen)) continue;
                    const Cover cover = placed.Hides(around);
                    if (!best || cover.IsBetterThan(best->first)) best.emplace(cover, lean);
                    if (cover.IsNothing()) return lean;
                }
            }
        }
    }
    return best ? best->second : Lean{authored, false};
}

bool IsControl(Object& object) { return FindPointerTarget<PressHandler>(&object) == &object; }

bool IsWithin(const Object& object, const Object& ancestor) {
    for (const Object* above = &object; above; above = above->Parent()) {
        if (above == &ancestor) return true;
    }
    return false;
}

/// Gathers what lies on the screen around the hand's target.
class Survey {
public:
    Survey(const Object& panel, const Object& target)
        : toPanel(glm::inverse(panel.WorldMatrix())), panel(panel), target(target) {}

    Surroundings Of(Object& top) {
        constexpr float FAR = 1e9f;
        Visit(top, {Vec2(-FAR), Vec2(FAR)});
        return std::move(found);
    }

private:
    static bool IsOnShow(const Object& object) {
        const auto* group = object.Find<CanvasGroup>();
        return object.IsShown() && (!group || group->alpha > 0);
    }

    // Within `clip`, where a scrolled list lets things be seen.
    void Visit(Object& object, Rect clip) {
        if (!IsOnShow(object) || &object == &panel) return;
        if (object.Find<ClipRect>()) {
            const std::optional<Rect> view = OnPanel(object);
            if (!view || !Overlap(clip, *view)) return;
            clip = Intersection(clip, *view);
        }
        if (&object == &target) return AddWords(object, found.words, clip);
        if (IsControl(object) && !IsWithin(target, object)) AddControl(object, clip);
        AddText(object, found.otherWords, clip);
        for (int i = 0; i < object.ChildCount(); ++i) Visit(object.ChildAt(i), clip);
    }

    static void AddClipped(std::vector<Rect>& rects, const Rect& rect, const Rect& clip) {
        if (Overlap(rect, clip)) rects.push_back(Intersection(rect, clip));
    }

    // With whatever of it juts out, such as a badge on its corner.
    void AddControl(Object& control, const Rect& clip) {
        const std::optional<Rect> own = OnPanel(control);
        if (!own) return;
        AddClipped(found.controls, *own, clip);
        VisitShown(control, [&](Object& part) {
            if (!part.Find<Graphic>()) return;
            if (const std::optional<Rect> rect = OnPanel(part); rect && !Encloses(*own, *rect)) {
                AddClipped(found.controls, *rect, clip);
            }
        });
    }

    void AddWords(Object& top, std::vector<Rect>& words, const Rect& clip) {
        VisitShown(top, [&](Object& part) { AddText(part, words, clip); });
    }

    // What the letters take up of their box.
    void AddText(Object& part, std::vector<Rect>& words, const Rect& clip) const {
        auto* text = part.Find<Text>();
        if (!text || text->text.empty()) return;
        const Rect box = part.Get<UiRect>().LocalRect();
        const Vec2 used = glm::min(text->Layout().size, box.Size());
        const float left = text->align == TextAlign::Left    ? box.min.x
                           : text->align == TextAlign::Right ? box.max.x - used.x
                                                             : box.Center().x - used.x / 2;
        const Vec2 min{left, box.Center().y - used.y / 2};
        AddClipped(words, OnPanel(part, {min, min + used}), clip);
    }

    void VisitShown(Object& object, const std::function<void(Object&)>& visit) {
        if (!IsOnShow(object)) return;
        visit(object);
        for (int i = 0; i < object.ChildCount(); ++i) VisitShown(object.ChildAt(i), visit);
    }

    std::optional<Rect> OnPanel(const Object& object) const {
        const auto* rect = object.Find<UiRect>();
        if (!rect) return std::nullopt;
        return OnPanel(object, rect->LocalRect());
    }

    Rect OnPanel(const Object& object, const Rect& local) const {
        std::array<Vec2, 4> corners = Corners(local);
        for (Vec2& corner : corners) corner = Vec2(toPanel * glm::vec4(object.LocalToWorld(Vec3(corner, 0)), 1));
        return BoundsOf(corners);
    }

    Mat4 toPanel;
    const Object& panel;
    const Object& target;
    Surroundings found;
};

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
    const Surroundings around = Survey(GetObject(), target).Of(top);
    const float authored = pointDown ? tapPose.downLean : tapPose.upLean;
    const Lean lean = FitLean(tapPose.sweep, authored, tip, screen, around);
    fingerTarget->localRotation = EulerRotation({0, 0, lean.degrees});
    fingerTarget->localScale = {lean.mirrored ? -lean.scale : lean.scale, lean.scale, 1};
}

std::optional<Vec2> FingerPanel::PointPos() const {
    if (!IsPlaying()) return std::nullopt;
    return GetObject().FindInParents<Canvas>()->GetCamera().WorldToScreen(fingerPointer->WorldPosition());
}

}  // namespace quelmora
