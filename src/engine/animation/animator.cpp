/*
 * Plays one state at a time and moves between states by triggers, flags and successors. Each late
 * update calls `Advance`, which takes a waiting trigger first, then a flag exit, then poses the
 * objects, fires due events and deals with the end of the clip. Every change of state goes through
 * `Enter`, which restores the old state before binding the new one. Event handlers may change the
 * state under `Advance`, so it stops as soon as `FireDueEvents` reports that.
 */
#include "engine/animation/animator.h"

#include <cmath>

#include "engine/scene/game_clock.h"

namespace quelmora {

// A deque leaves its elements in place as it grows, which the returned reference, `current` and
// `triggered` depend on.
AnimationState& Animator::State(std::string name) { return states.emplace_back(std::move(name)); }

AnimationState& Animator::Triggered(std::string name) {
    AnimationState& state = State(std::move(name));
    // Copied from the state, as the parameter has been moved from.
    state.trigger = state.name;
    return state;
}

void Animator::SetTrigger(std::string_view trigger) {
    const auto wanting = std::ranges::find(states, trigger, &AnimationState::trigger);
    // Without the check for empty, an empty trigger would match the first state that has none. An
    // unknown trigger leaves one that is already waiting in place.
    if (!trigger.empty() && wanting != states.end()) triggered = &*wanting;
}

void Animator::SetBool(std::string_view flag, bool value) {
    if (value) {
        raisedFlags.emplace(flag);
    } else {
        raisedFlags.erase(std::string(flag));
    }
}

void Animator::Advance(float seconds) {
    if (states.empty() || !IsRunning()) return;
    if (triggered) Enter(*std::exchange(triggered, nullptr));
    if (!current) Enter(states.front());
    // Takes one exit at most, so flags that lead round in a circle can't hang the frame.
    FollowFlags();

    time += seconds;
    current->Apply(time);
    if (!FireDueEvents() || time < current->length) return;

    const float excess = time - current->length;
    if (current->isLooping && current->length > 0) {
        // In a clip of 0.8 seconds, a time of 0.85 wraps to 0.05. `fmod` also copes with a step
        // longer than the clip. Events early in the new round fire at the next `Advance`.
        time = std::fmod(excess, current->length);
        nextEvent = 0;
    } else if (!current->successor.empty()) {
        Enter(Named(current->successor));
        FollowFlags();
        // Set last, because `Enter` puts the time back to 0. The overshoot carries on into the new
        // state.
        time = excess;
    }
    current->Apply(time);
}

std::string_view Animator::StateName() const { return current ? current->name : std::string_view(); }

// Posed at once, so that an object shown late in a frame isn't drawn once at rest.
void Animator::OnEnable() {
    if (states.empty()) return;
    Enter(triggered ? *triggered : states.front());
    current->Apply(0);
}

void Animator::OnLateUpdate() { Advance(DeltaTime() * speed); }

void Animator::OnDisable() {
    triggered = nullptr;
    // `current` is already null while the state is restored. `FireDueEvents` recognises by that a
    // handler that hid the object.
    if (current) std::exchange(current, nullptr)->Restore();
}

AnimationState& Animator::Named(std::string_view name) {
    const auto state = std::ranges::find(states, name, &AnimationState::name);
    if (state == states.end()) throw std::invalid_argument("Unknown animation state: " + std::string(name));
    return *state;
}

void Animator::Enter(AnimationState& state) {
    if (current) current->Restore();
    current = &state;
    time = 0;
    nextEvent = 0;
    ++entryCount;
    state.Bind(GetObject());
}

void Animator::FollowFlags() {
    for (const AnimationState::FlagExit& exit : current->flagExits) {
        if (raisedFlags.contains(exit.flag) == exit.value) return Enter(Named(exit.state));
    }
}

// False when a handler has ended the state.
bool Animator::FireDueEvents() {
    // The state pointer alone wouldn't show that a handler hid the object and showed it again,
    // since that can lead back to the same state; the count differs even then.
    const int entry = entryCount;
    while (nextEvent < current->events.size() && current->events[nextEvent].time <= time) {
        // Moved on before the call, so a handler that itself calls `Advance` doesn't fire again.
        current->events[nextEvent++].handler();
        if (!current || entryCount != entry) return false;
    }
    return true;
}

}  // namespace quelmora
