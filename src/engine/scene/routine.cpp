/*
 * Drives a coroutine and those nested in it: a step resumes the innermost, an inner error surfaces
 * in the routine that awaits it, and Step throws only what ends the outermost.
 */
#include "engine/scene/routine.h"

namespace quelmora {

Routine& Routine::operator=(Routine&& other) noexcept {
    std::swap(frame, other.frame);
    return *this;
}

Routine::~Routine() {
    if (frame) frame.destroy();
}

bool Routine::Step() {
    if (Advance()) return true;
    RethrowFailure();
    return false;
}

void Routine::RunToEnd() {
    while (Step()) continue;
}

bool Routine::IsDone() const { return !frame || frame.done(); }

const Routine::Wait& Routine::WaitingFor() const {
    const Promise& promise = frame.promise();
    return promise.inner ? promise.inner->WaitingFor() : promise.wait;
}

// Entering and leaving an inner routine takes no frame: only a real wait ends the step.
bool Routine::Advance() {
    while (!IsDone()) {
        Promise& promise = frame.promise();
        if (promise.inner && promise.inner->Advance()) return true;
        // The pointer leads into the awaiter, which is destroyed on resuming, so it is cleared
        // first. If it is set afterwards, another routine was awaited, and the loop enters it at
        // once.
        promise.inner = nullptr;
        frame.resume();
        if (!promise.inner) break;
    }
    return !IsDone();
}

void Routine::RethrowFailure() {
    if (frame && frame.promise().failure) std::rethrow_exception(std::exchange(frame.promise().failure, nullptr));
}

}  // namespace quelmora
