#pragma once

#include <concepts>
#include <utility>

namespace quelmora {

/// Runs a step when it leaves its scope. In a routine that is however the routine ends: at its last step, by an
/// error, or stopped in the middle of a wait, so that a flag raised at the start always comes down again.
/// The step runs from a destructor, so it must not throw.
template <std::invocable Step>
class [[nodiscard]] ScopeExit {
public:
    explicit ScopeExit(Step step) : step(std::move(step)) {}
    ~ScopeExit() { Now(); }
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;

    /// Runs the step here rather than at the end, unless it has run or been dismissed already.
    void Now() {
        if (std::exchange(isArmed, false)) step();
    }
    /// For a step that is done some other way on this path: from here it won't run.
    void Dismiss() { isArmed = false; }

private:
    Step step;
    bool isArmed = true;
};

}  // namespace quelmora
