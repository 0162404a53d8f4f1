/*
 * Runs the game one step at a time: clocks, input, queued starts, physics, frame hooks, routines,
 * late hooks, drawing, then the deferred destroys and scene load. LoadScene and the stopping of
 * routines mostly leave a mark that is acted on later, so that lists and coroutine frames are not
 * torn down under the code using them. Frame chooses between one drawn step and a series of
 * undrawn steps followed by one drawing. The scene registry is shared by successive runtimes,
 * while scene, physics and routines belong to one.
 */
#include "platform/runtime.h"

#include <algorithm>

#include "platform/component.h"
#include "platform/links.h"
#include "platform/log.h"
#include "platform/physics/physics_world.h"
#include "platform/time.h"

namespace eng {
namespace {
Runtime* current = nullptr;

// A local static is built on first use, so scenes can be registered during static initialisation
// in whatever order the files run. The transparent std::less<> lets a string_view be looked up
// without making a string.
std::map<std::string, Runtime::SceneBuilder, std::less<>>& Registry() {
    static std::map<std::string, Runtime::SceneBuilder, std::less<>> registry;
    return registry;
}
}  // namespace

Runtime::Runtime() {
    Time::Reset();
    current = this;
    physics_ = std::make_unique<PhysicsWorld>();
    scene_ = std::make_unique<Scene>("");
}

// The scene goes first, so components' destroy hooks still find the physics world, the routine
// list and the current runtime in place.
Runtime::~Runtime() {
    scene_->DestroyAll();
    scene_.reset();
    routines_.clear();
    physics_.reset();
    if (current == this) current = nullptr;
}

// Dereferences without a check: a Runtime must exist, which Exists() tells.
Runtime& Runtime::Current() {
    return *current;
}
bool Runtime::Exists() {
    return current != nullptr;
}

void Runtime::RegisterScene(const std::string& name, SceneBuilder build) {
    Registry()[name] = std::move(build);
}

bool Runtime::HasScene(std::string_view name) {
    return Registry().contains(name);
}

std::vector<std::string> Runtime::SceneNames() {
    std::vector<std::string> names;
    for (auto& [name, build] : Registry()) names.push_back(name);
    return names;
}

void Runtime::LoadScene(std::string_view name) {
    if (!HasScene(name)) {
        Log::Error("cannot load scene \"" + std::string(name) + "\": no such scene; staying in \"" +
                   scene_->name() + "\"");
        return;
    }
    pendingLoad_ = std::string(name);
}

bool Runtime::LoadSceneNow(std::string_view name) {
    if (!HasScene(name)) {
        Log::Error("cannot load scene \"" + std::string(name) + "\": no such scene");
        return false;
    }
    DoLoad(std::string(name));
    return true;
}

// The pending name is cleared first, so a load requested by a handler or the builder stays queued
// for the next load point. Kept entities move out before the old scene is destroyed, or they would
// go with it. By then scene_ is already the new scene, which is what destroy hooks of the old one
// see through the runtime. The name must be registered; both callers' paths check it beforehand.
void Runtime::DoLoad(std::string name) {
    pendingLoad_.clear();
    std::unique_ptr<Scene> old = std::move(scene_);
    scene_ = std::make_unique<Scene>(name);
    scene_->AdoptKeptEntities(*old);
    old->DestroyAll();
    old.reset();
    sceneBuildingEvent.Raise(name);
    Registry().find(name)->second(*scene_);
    sceneLoadedEvent.Raise(name);
}

void Runtime::RestartClocks() {
    // Must precede the zeroing below, as the shift is taken from the clocks' present values.
    for (auto& r : routines_) r->routine.MoveWaits(-Time::time, -Time::unscaledTime);
    Time::time = Time::fixedTime = Time::unscaledTime = 0;
    physicsAccumulator_ = 0;
}

void Runtime::Frame(float realDelta) {
    // With no pace set, one display frame is one drawn step. With one that returns 0.02, 0.02 and
    // -1, two undrawn steps run and the drawing follows once.
    if (!pace) return Step(realDelta, true);
    bool stepped = false;
    // A step that leaves the replay's scene ends its pace: the new scene plays at the display's.
    for (float real = realDelta; pace; real = 0) {
        const float step = pace(real);
        if (step < 0) break;
        Step(step, false);
        stepped = true;
    }
    if (!stepped && pollInput) pollInput();
    if (draw)
        draw();
    else
        CallGui();
    // A step has already flushed the destroys and done any load. Without one, both are done here
    // so that requests made by input or GUI code are not left waiting.
    if (stepped) return;
    scene_->FlushDestroys();
    if (!pendingLoad_.empty()) DoLoad(std::string(pendingLoad_));
}

void Runtime::Step(float realDelta, bool drawn) {
    // A long stall is cut to maximumDeltaTime and a negative delta to 0. The time scale is applied
    // after the clamp, and only to the game clock.
    float dt = std::clamp(realDelta, 0.0f, Time::maximumDeltaTime);
    ++Time::frameCount;
    Time::unscaledDeltaTime = dt;
    Time::unscaledTime += dt;
    Time::deltaTime = dt * Time::timeScale;
    Time::time += Time::deltaTime;

    if (pollInput) pollInput();
    RunStarts();
    RunPhysicsSteps();
    ForEachLive(Hook::frame, [](Component& c) { c.OnFrame(); });
    StepRoutines();
    ForEachLive(Hook::lateFrame, [](Component& c) { c.OnLateFrame(); });
    if (drawn) {
        if (draw)
            draw();
        else
            CallGui();
    }
    scene_->FlushDestroys();
    stepEndedEvent.Raise();
    if (!pendingLoad_.empty()) DoLoad(std::string(pendingLoad_));
}

void Runtime::CallGui() {
    ForEachLive(Hook::gui, [](Component& c) { c.OnGui(); });
}

void Runtime::RunStarts() {
    std::vector<Component*> queue;
    // Swapped out so that an OnStart may queue more components: they land in the empty member list
    // and start in the next step.
    queue.swap(startQueue_);
    for (Component* c : queue) {
        if (c->live_ && !c->started_ && !c->destroying_) {
            c->started_ = true;
            Links links(*c);
            c->DeclareLinks(links);
            c->OnStart();
        }
    }
}

// Spends the game time gathered so far in fixed steps. With a step of 0.02 and 0.05 gathered, two
// steps run and 0.01 carries over to the next frame. The frame's own clock values are saved first
// and put back at the end.
void Runtime::RunPhysicsSteps() {
    const float step = Time::fixedDeltaTime;
    physicsAccumulator_ += Time::deltaTime;
    const float frameTime = Time::time, frameDelta = Time::deltaTime;
    int steps = 0;
    constexpr int kMaxStepsPerFrame = 8;
    // The factor lets a step run when rounding leaves the sum a hair short of it; the slightly
    // negative remainder this can give is set to 0 below.
    while (physicsAccumulator_ >= step * 0.999f && steps < kMaxStepsPerFrame) {
        // Inside a physics step the clocks read the step's own time, as handlers expect.
        Time::fixedTime += step;
        Time::time = Time::fixedTime;
        Time::deltaTime = step;
        Time::inPhysicsStep = true;
        ForEachLive(Hook::physicsStep, [](Component& c) { c.OnPhysicsStep(); });
        physics_->Step(step);
        Time::inPhysicsStep = false;
        // Delivered after the physics flag is cleared, but while time and deltaTime still hold the
        // step's values.
        physics_->DeliverCallbacks();
        physicsAccumulator_ -= step;
        ++steps;
    }
    // After the full eight steps at most one step of backlog is kept, so a slow frame does not
    // make the following ones slower still.
    if (steps == kMaxStepsPerFrame) physicsAccumulator_ = std::min(physicsAccumulator_, step);
    if (physicsAccumulator_ < 0) physicsAccumulator_ = 0;
    Time::time = frameTime;
    Time::deltaTime = frameDelta;
}

// The count is fixed at the start, so components registered by a hook wait for the next pass.
// Indexing stays valid if the list's storage moves as it grows, where an iterator would not.
void Runtime::ForEachLive(Hook hook, void (*call)(Component&)) {
    const auto& list = scene_->Overriding(hook);
    for (std::size_t i = 0, n = list.size(); i < n; ++i) {
        Component* c = list[i];
        if (c->live_ && c->started_ && !c->destroying_) call(*c);
    }
}

// Returns an id even if the routine ended before its first wait; stopping that id later finds
// nothing and does nothing. Ids start at 1.
RoutineId Runtime::StartRoutine(Component* owner, Routine routine) {
    auto entry = std::make_unique<RunningRoutine>();
    entry->id = ++nextRoutineId_;
    entry->owner = owner;
    entry->routine = std::move(routine);
    RunningRoutine* raw = entry.get();
    routines_.push_back(std::move(entry));
    RoutineId id = raw->id;
    // Runs at once up to its first wait; the entry stays put even if the list grows meanwhile.
    ++resuming_;
    raw->routine.Begin();
    --resuming_;
    if (raw->routine.Done()) raw->stopped = true;
    PurgeStopped();
    return id;
}

void Runtime::StepRoutines() {
    ++resuming_;
    // Routines started during the pass lie beyond n and are first stepped in the next one. The
    // raised counter holds off purging, so the indexes keep their meaning.
    for (std::size_t i = 0, n = routines_.size(); i < n; ++i) {
        RunningRoutine* r = routines_[i].get();
        if (r->stopped) continue;
        if (!r->routine.Step()) r->stopped = true;
    }
    --resuming_;
    PurgeStopped();
}

void Runtime::PurgeStopped() {
    // Frames are never destroyed while some routine is executing: it might be the one stopped.
    if (resuming_ == 0) std::erase_if(routines_, [](auto& r) { return r->stopped; });
}

// Only marks the routine, so one may stop itself: its frame lives until the outermost resume has
// returned.
void Runtime::StopRoutine(RoutineId id) {
    for (auto& r : routines_)
        if (r->id == id) r->stopped = true;
    PurgeStopped();
}

void Runtime::StopRoutinesOf(const Component* owner) {
    for (auto& r : routines_)
        if (r->owner == owner) r->stopped = true;
    PurgeStopped();
}

std::size_t Runtime::RoutineCount() const {
    return std::count_if(routines_.begin(), routines_.end(), [](auto& r) { return !r->stopped; });
}

void Runtime::Forget(const Component* c) {
    std::erase(startQueue_, c);
}

}  // namespace eng
