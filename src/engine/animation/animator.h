#pragma once

#include <deque>
#include <set>
#include <string>
#include <string_view>

#include "engine/animation/animation_state.h"
#include "engine/scene/component.h"

namespace quelmora {

/// A state machine that plays clips on its object and that object's descendants. Whenever the object is shown it
/// begins in its first state. Leaving a state, or hiding the object, restores whatever that state changed.
///
///     animator.State("Idle").When("isPulsating", true, "Pulse");
///     animator.State("Pulse").Scale({{0, 1}, {0.4, 1.1}, {0.8, 1}}).Loop().When("isPulsating", false, "Idle");
///     animator.Triggered("LidFall").On("Lid").Move({{0, {0, 300}}, {0.4, {0, 0}, Ease::QuadIn}}).Then("Idle");
class Animator : public Component {
public:
    AnimationState& State(std::string name);

    /// A state that the trigger of the same name enters, from any state and from itself.
    AnimationState& Triggered(std::string name);

    /// A trigger that no transition wants is dropped. Of several in one frame the last counts, and one that is set
    /// while the object is hidden waits until it is shown.
    void SetTrigger(std::string_view trigger);
    void SetBool(std::string_view flag, bool value);

    /// Follows pending transitions and moves the clip on; with 0 it only shows the new state at once.
    void Advance(float seconds);

    /// Empty while the object is hidden.
    std::string_view StateName() const;

    float speed = 1;

private:
    void OnEnable() override;
    void OnLateUpdate() override;
    void OnDisable() override;

    AnimationState& Named(std::string_view name);
    void Enter(AnimationState& state);
    void FollowFlags();
    bool FireDueEvents();

    std::deque<AnimationState> states;
    std::set<std::string, std::less<>> raisedFlags;
    AnimationState* current = nullptr;
    AnimationState* triggered = nullptr;
    float time = 0;
    std::size_t nextEvent = 0;
    int entryCount = 0;
};

}  // namespace quelmora
