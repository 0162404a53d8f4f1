#pragma once
// Timed routines: C++20 coroutines stepped by the Runtime on the main thread.
//
//   Routine Blink() {
//       for (int i = 0; i < 3; ++i) { Show(false); co_await WaitSeconds(0.1f); Show(true); }
//   }
//   StartRoutine(Blink());
//
// A routine runs at once up to its first wait. A wait never ends in the frame it began.
// A routine may co_await another Routine, which then runs to its end first.
#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

namespace eng {

using RoutineId = std::uint64_t;

struct RoutineWait {
    enum class Kind { None, NextFrame, GameTime, RealTime, Condition };
    Kind kind = Kind::None;
    float until = 0;  // GameTime / RealTime: the clock value to reach
    long frame = 0;   // the frame in which the wait began
    std::function<bool()> condition;
    bool Done() const;
};

class Routine {
  public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() noexcept {}
    };

    struct promise_type {
        RoutineWait wait;
        Handle parent;  // the routine awaiting this one
        Handle child;   // the routine this one awaits
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };

    // Awaiting a routine runs it to its end before the awaiting one goes on.
    struct NestedAwaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(Handle parent) noexcept {
            child.promise().parent = parent;
            parent.promise().child = child;
            return child;
        }
        void await_resume() const noexcept {}
    };

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    NestedAwaiter operator co_await() && { return {handle_}; }
    NestedAwaiter operator co_await() & { return {handle_}; }

    bool Done() const { return !handle_ || handle_.done(); }
    // Resumes the innermost awaited routine when its wait is over. Returns false once done.
    bool Step();
    // Runs up to the first wait.
    void Begin();
    // Moves the pending wait's end by these seconds of each clock, as the clocks are restarted.
    void MoveWaits(float gameSeconds, float realSeconds);

  private:
    Handle handle_;
};

namespace detail {
template <RoutineWait::Kind K>
struct TimedWait {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};
}  // namespace detail

// Waits game seconds (stops while the time scale is 0).
using WaitSeconds = detail::TimedWait<RoutineWait::Kind::GameTime>;
// Waits real seconds (runs on while paused).
using WaitRealSeconds = detail::TimedWait<RoutineWait::Kind::RealTime>;

// Waits for the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Waits until the condition holds; checked once per frame.
struct WaitUntil {
    std::function<bool()> condition;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

}  // namespace eng
