#include "shell/hints/finger_panel.h"

#include "engine/scene/game_clock.h"
#include "engine/ui/canvas.h"
#include "shell/hints/modal_panel.h"
#include "slime/slimer.h"

namespace quelmora {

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
        fingerAnimator->SetTrigger(pointDown ? "PointDown" : "PointUp");
    } else if (fingerTarget->IsActive()) {
        fingerTarget->localPosition = Vec3(0);
        fingerAnimator->SetTrigger(state == State::DRAG_PLAY ? "SwipeSlime" : "StirSlime");
    }
}

std::optional<Vec2> FingerPanel::PointPos() const {
    if (!IsPlaying()) return std::nullopt;
    return GetObject().FindInParents<Canvas>()->GetCamera().WorldToScreen(fingerPointer->WorldPosition());
}

}  // namespace quelmora
