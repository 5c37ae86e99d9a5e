#pragma once

#include <optional>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/math/vectors.h"
#include "engine/scene/object.h"
#include "platform/support/signal.h"
#include "platform/support/singleton.h"

namespace quelmora {

/// The hand that shows a new player what to do: swipe the slime, stir it, or tap a control.
class FingerPanel : public Component, public Singleton<FingerPanel> {
public:
    enum class State { OFF, DELAY, DRAG_PLAY, DRAG_STIR, POINT_BUTTON };

    /// Asks for the hint that fits this moment.
    void Set() { hintWanted.Emit(); }
    void Hide() { SetState(State::OFF); }

    void PlaySample(float delay) { ShowSample(State::DRAG_PLAY, delay); }
    void StirSample(float delay) { ShowSample(State::DRAG_STIR, delay); }

    /// Aims at the target's descendant "FingerPos" when it has one.
    void Point(Object& target, float delay, bool down);

    void SetState(State newState);
    State GetState() const { return state; }

    /// The hand is swiping the slime.
    bool IsPlaying() const { return state == State::DRAG_PLAY && fingerPointer->IsShown(); }

    /// Where on the screen it does so.
    std::optional<Vec2> PointPos() const;

    /// The hand as the scene draws it when it taps: its lean as it points up and as it points down, what its picture
    /// sweeps while it taps, and the parts of that which the hand fills (the finger, the palm), from where they rest
    /// to where they press, all around the fingertip of the upright hand. It turns about its fingertip, mirrors, and at
    /// a pinch shrinks, by as little as keeps it whole on the screen, its picture off every other control, and the hand
    /// off as many words as it can, its target's and the others.
    struct TapPose {
        float upLean = 0;
        float downLean = 0;
        Rect sweep;
        std::vector<Rect> parts;
    };
    TapPose tapPose;

    /// How it leans as it taps: turned about its fingertip, perhaps mirrored, perhaps shrunk.
    struct Lean {
        float degrees = 0;
        bool mirrored = false;
        float scale = 1;
    };

    Signal<> hintWanted;

private:
    void OnAttach() override;
    void OnCreate() override { Hide(); }
    void OnUpdate() override;

    void ShowSample(State sample, float delay);
    void EnterAfter(State next, float delay);
    void LeanIntoView(bool isNewAim);

    Handle<Object> fingerTarget;
    Handle<Object> fingerPointer;
    Handle<Animator> fingerAnimator;
    Handle<Object> pointTo;
    Handle<Object> pointAt;  ///< the control that owns the aim
    bool pointDown = true;
    State state = State::OFF;
    State nextState = State::OFF;
    float delayDuration = 1;
    float timer = 0;
    Vec2 leanTip{};
    Rect leanScreen{};
    float leanAge = 0;
    std::optional<Lean> lean;
};

}  // namespace quelmora
