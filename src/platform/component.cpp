/*
 * Carries a component through its life by a few flags. SetEnabled records the authored flag, and
 * the Do methods wrap each hook with the bookkeeping it needs: DoEnable queues the start,
 * DoDisable ends routines and subscriptions, DoDestroy disables first and then makes the runtime
 * forget the component. Routines run only between enabling and disabling, which StartRoutine
 * checks through live_.
 */
#include "platform/component.h"

#include "platform/log.h"
#include "platform/runtime.h"
#include "platform/scene.h"

namespace eng {

Component::~Component() = default;

Scene& Component::scene() const {
    return entity_->scene();
}

void Component::SetEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    // Before creation, or once destruction has begun, only the flag changes and no hook runs.
    if (!created_ || destroying_) return;
    if (value && !live_ && entity_->ActiveInHierarchy())
        DoEnable();
    else if (!value && live_)
        DoDisable();
}

bool Component::IsActiveAndEnabled() const {
    return live_ && !destroying_;
}

void Component::Destroy() {
    scene().QueueDestroy(*this);
}

void Component::DoCreate() {
    created_ = true;
    OnCreate();
}

void Component::DoEnable() {
    // Set before OnEnable, so that hook can already start routines.
    live_ = true;
    if (!started_ && Runtime::Exists()) Runtime::Current().QueueStart(this);
    OnEnable();
}

void Component::DoDisable() {
    // Cleared before OnDisable, so a routine started from that hook is refused; those already
    // running and the subscriptions end after it.
    live_ = false;
    OnDisable();
    if (Runtime::Exists()) Runtime::Current().StopRoutinesOf(this);
    for (auto& s : listens_) s.Reset();
    listens_.clear();
}

void Component::DoDestroy() {
    if (destroyed_) return;
    if (live_) DoDisable();
    if (created_) OnDestroy();
    destroyed_ = true;
    if (Runtime::Exists()) {
        Runtime::Current().StopRoutinesOf(this);
        Runtime::Current().Forget(this);
    }
}

RoutineId Component::StartRoutine(Routine routine) {
    if (!IsActiveAndEnabled()) {
        Log::Warning("routine not started: component of \"" + entity_->name +
                     "\" is not active and enabled");
        return 0;
    }
    return Runtime::Current().StartRoutine(this, std::move(routine));
}

void Component::StopRoutine(RoutineId id) {
    if (Runtime::Exists()) Runtime::Current().StopRoutine(id);
}

void Component::StopAllRoutines() {
    if (Runtime::Exists()) Runtime::Current().StopRoutinesOf(this);
}

namespace {
// The parameters are taken by value because the coroutine outlives the call to Invoke and must own
// the function until the delay is over.
Routine DelayedCall(std::function<void()> fn, float delay, bool realTime) {
    if (realTime)
        co_await WaitRealSeconds{delay};
    else
        co_await WaitSeconds{delay};
    fn();
}
}  // namespace

RoutineId Component::Invoke(std::function<void()> fn, float delay, bool realTime) {
    return StartRoutine(DelayedCall(std::move(fn), delay, realTime));
}

}  // namespace eng
