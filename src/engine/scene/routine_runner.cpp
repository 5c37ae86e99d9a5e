/*
 * Steps a routine once when it starts, then keeps it listed with the frame and time at which it
 * falls due, both of which must be reached before it is resumed.
 */
#include "engine/scene/routine_runner.h"

#include "engine/scene/game_clock.h"

namespace quelmora {

void RoutineRunner::Start(Component& owner, Routine routine) {
    Entry entry{&owner, std::move(routine)};
    Resume(entry);
    if (!entry.routine.IsDone()) running.push_back(std::move(entry));
}

void RoutineRunner::ResumeDue() { ResumeAll(false); }

void RoutineRunner::ResumeAtEndOfFrame() { ResumeAll(true); }

void RoutineRunner::ResumeAll(bool isEndOfFrame) {
    constexpr double ROUNDING = 1e-6;  // thirty frames of 1/30 s are a whole second
    const GameClock& clock = GameClock::Instance();
    // A step may start further routines; appending to a list leaves the current entry in place.
    for (Entry& entry : running) {
        const bool isItsPhase = std::holds_alternative<EndOfFrame>(entry.routine.WaitingFor()) == isEndOfFrame;
        if (isItsPhase && clock.Frame() >= entry.dueFrame && clock.Now() + ROUNDING >= entry.dueTime) Resume(entry);
    }
    running.remove_if([](const Entry& entry) { return entry.routine.IsDone(); });
}

void RoutineRunner::Resume(Entry& entry) {
    Guarded([&] { entry.routine.Step(); });
    if (entry.routine.IsDone()) return;

    const GameClock& clock = GameClock::Instance();
    const Routine::Wait& wait = entry.routine.WaitingFor();
    entry.dueFrame = clock.Frame();
    entry.dueTime = clock.Now();
    if (const auto* frames = std::get_if<Frames>(&wait)) {
        entry.dueFrame += frames->count;
    } else if (const auto* seconds = std::get_if<Seconds>(&wait)) {
        // Even Seconds{0} waits for the next frame. From frame 10 at time 2.0, Seconds{1.5f} falls
        // due once the frame is at least 11 and the clock reads 3.5.
        entry.dueFrame += 1;
        entry.dueTime += seconds->duration;
    }
}

}  // namespace quelmora
