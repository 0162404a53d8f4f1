/*
 * Suspends and resumes game coroutines through a wait record held in each promise. An awaiter's
 * await_suspend fills in the record and returns to whoever resumed the routine; Step later follows
 * the child links from the outermost handle to the innermost frame and resumes that one once its
 * record counts as done. Nested routines are linked both ways, so a finished child passes control
 * straight back to its parent.
 */
#include "platform/routine.h"

#include <exception>
#include <string>

#include "platform/log.h"
#include "platform/time.h"

namespace eng {

// The frame test precedes the kinds, so a zero-second wait begun in frame 7 holds until frame 8.
// An empty condition counts as met.
bool RoutineWait::Done() const {
    if (kind == Kind::None) return true;
    if (Time::frameCount <= frame) return false;
    switch (kind) {
        case Kind::NextFrame:
            return true;
        case Kind::GameTime:
            return Time::time >= until;
        case Kind::RealTime:
            return Time::unscaledTime >= until;
        case Kind::Condition:
            return !condition || condition();
        default:
            return true;
    }
}

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
    Handle parent = h.promise().parent;
    if (!parent) return std::noop_coroutine();
    // Unlinked before the parent resumes, or the next walk down the chain would end at a finished
    // frame.
    parent.promise().child = {};
    return parent;
}

void Routine::promise_type::unhandled_exception() {
    // Game logic raises no errors of its own; one that escapes is a bug worth stopping on.
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("unhandled exception in a routine: ") + e.what());
    } catch (...) {
        Log::Error("unhandled exception in a routine");
    }
    std::terminate();
}

void Routine::Begin() {
    if (handle_ && !handle_.done()) handle_.resume();
}

bool Routine::Step() {
    if (Done()) return false;
    Handle leaf = handle_;
    while (leaf.promise().child) leaf = leaf.promise().child;
    if (leaf.promise().wait.Done()) {
        // Cleared before resuming, because the resumed code may write its next wait into the same
        // record.
        leaf.promise().wait = {};
        leaf.resume();
    }
    return !handle_.done();
}

// Only the innermost routine has a wait pending. Moving an end of 12 by -10 gives 2, still two
// seconds away once the clock reads 0.
void Routine::MoveWaits(float gameSeconds, float realSeconds) {
    if (Done()) return;
    Handle leaf = handle_;
    while (leaf.promise().child) leaf = leaf.promise().child;
    RoutineWait& w = leaf.promise().wait;
    if (w.kind == RoutineWait::Kind::GameTime) w.until += gameSeconds;
    if (w.kind == RoutineWait::Kind::RealTime) w.until += realSeconds;
}

namespace detail {
template <RoutineWait::Kind K>
void TimedWait<K>::await_suspend(Routine::Handle h) const {
    auto& w = h.promise().wait;
    w.kind = K;
    w.frame = Time::frameCount;
    w.until = (K == RoutineWait::Kind::GameTime ? Time::time : Time::unscaledTime) + seconds;
}
template struct TimedWait<RoutineWait::Kind::GameTime>;
template struct TimedWait<RoutineWait::Kind::RealTime>;
}  // namespace detail

void NextFrame::await_suspend(Routine::Handle h) const {
    auto& w = h.promise().wait;
    w.kind = RoutineWait::Kind::NextFrame;
    w.frame = Time::frameCount;
}

void WaitUntil::await_suspend(Routine::Handle h) const {
    auto& w = h.promise().wait;
    w.kind = RoutineWait::Kind::Condition;
    w.frame = Time::frameCount;
    w.condition = condition;
}

}  // namespace eng
