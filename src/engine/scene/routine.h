#pragma once

#include <coroutine>
#include <exception>
#include <utility>
#include <variant>

namespace quelmora {

struct NextFrame {};
struct Frames {
    int count;
};
/// Of game time.
struct Seconds {
    float duration;
};
/// After the frame has been drawn, before it is shown.
struct EndOfFrame {};

/// Work that spans frames: `co_await NextFrame{}`, `co_await Seconds{1.5f}`, `co_await OtherRoutine()`.
/// Nothing runs until it is started by a component, awaited by another routine or stepped by hand.
/// Take arguments by value and capture nothing in a coroutine lambda: both would dangle after the first wait.
class [[nodiscard]] Routine {
public:
    using Wait = std::variant<Frames, Seconds, EndOfFrame>;
    class Promise;
    using promise_type = Promise;

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    /// Runs to the next wait, whatever the last one was; false once the routine has ended.
    /// An exception that ends the routine is thrown from here.
    bool Step();
    void RunToEnd();

    bool IsDone() const;
    const Wait& WaitingFor() const;

private:
    explicit Routine(std::coroutine_handle<Promise> frame) : frame(frame) {}

    bool Advance();
    void RethrowFailure();

    std::coroutine_handle<Promise> frame;
};

class Routine::Promise {
public:
    struct Nested {
        Routine routine;

        bool await_ready() const { return false; }
        void await_suspend(std::coroutine_handle<Promise> outer) { outer.promise().inner = &routine; }
        void await_resume() { routine.RethrowFailure(); }
    };

    Routine get_return_object() { return Routine(std::coroutine_handle<Promise>::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }

    Nested await_transform(Routine routine) { return {std::move(routine)}; }
    std::suspend_always await_transform(NextFrame) { return await_transform(Frames{1}); }
    std::suspend_always await_transform(Wait next) {
        wait = next;
        return {};
    }

private:
    friend class Routine;

    Wait wait = Frames{1};
    Routine* inner = nullptr;
    std::exception_ptr failure;
};

}  // namespace quelmora
