#pragma once
// The engine runtime: the current scene, the clocks, the routines and the frame loop
// (see lifecycle.h for the order). One Runtime exists at a time; the game, the tools and each
// test make their own.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/event.h"
#include "platform/routine.h"
#include "platform/scene.h"

namespace eng {

class Component;
class PhysicsWorld;

class Runtime {
  public:
    using SceneBuilder = std::function<void(Scene&)>;

    Runtime();
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime& Current();
    static bool Exists();

    // --- scenes
    static void RegisterScene(const std::string& name, SceneBuilder build);
    static bool HasScene(std::string_view name);
    // Every registered name, sorted.
    static std::vector<std::string> SceneNames();
    // Loads between frames. An unknown name logs an error and keeps the current scene.
    void LoadScene(std::string_view name);
    // Loads at once (start-up, tools, tests). Returns false for an unknown name.
    bool LoadSceneNow(std::string_view name);
    Scene& scene() { return *scene_; }
    // The runtime's service of type T (see services.h): for what must outlive a scene load,
    // such as what entities kept across loads share; it dies with the runtime.
    template <class T>
    T& Service() {
        return services_.Get<T>();
    }
    // Raised as a scene is about to be built, the one before it gone: whatever must see the
    // match before its build draws from the random source (a recorder, a replay) joins here.
    Event<const std::string&> sceneBuildingEvent;
    // Raised after a scene has been built and loaded.
    Event<const std::string&> sceneLoadedEvent;
    // Both clocks back to 0 and the physics step with them, as in a new runtime; the routines'
    // waits keep the time they have left. A match starts here, so its replay plays from the
    // same clock values as its recording.
    void RestartClocks();

    // --- frames
    // One display frame: one step of its real seconds, or the steps `pace` hands out.
    void Frame(float realDeltaSeconds);
    // Raised at the end of each step's logic, before the scene load it asked for.
    Event<> stepEndedEvent;
    // Hands out the steps a display frame plays, one at a time, so a replay plays its
    // recorded steps whatever the display's rate: several in a display frame or none (the
    // frame then only takes the devices' input). Called before each step with the display
    // frame's real seconds the first time and 0 after; < 0: no more steps in this frame. The
    // frame draws once, after its steps.
    std::function<float(float realDeltaSeconds)> pace;
    // Hooks of the presentation layer: device events before the frame's logic, drawing after.
    std::function<void()> pollInput;
    std::function<void()> draw;
    // The GUI pass; the drawing hook calls it once the scene is drawn.
    void CallGui();
    // Ends the game after this frame. Set by a platform that lets a game close itself (the
    // desktop); left empty where it does not (phones) and in tests, so the game offers no way
    // out there.
    std::function<void()> quit;

    PhysicsWorld& physics() { return *physics_; }

    // --- routines (components call these through StartRoutine / StopRoutine)
    RoutineId StartRoutine(Component* owner, Routine routine);
    void StopRoutine(RoutineId id);
    void StopRoutinesOf(const Component* owner);
    std::size_t RoutineCount() const;

    // --- used by components
    void QueueStart(Component* c) { startQueue_.push_back(c); }
    void Forget(const Component* c);

  private:
    struct RunningRoutine {
        RoutineId id;
        const Component* owner;
        Routine routine;
        bool stopped = false;
    };
    void Step(float realDelta, bool drawn);
    void RunStarts();
    void RunPhysicsSteps();
    void ForEachLive(Hook hook, void (*call)(Component&));
    void StepRoutines();
    void PurgeStopped();
    void DoLoad(std::string name);

    Services services_;  // first, so the last to go
    std::unique_ptr<Scene> scene_;
    std::unique_ptr<PhysicsWorld> physics_;
    std::vector<Component*> startQueue_;
    std::vector<std::unique_ptr<RunningRoutine>> routines_;
    RoutineId nextRoutineId_ = 0;
    int resuming_ = 0;  // > 0 while routine code runs
    float physicsAccumulator_ = 0;
    std::string pendingLoad_;
};

// The running scene's service of type T: a match's events and most recent instances.
template <class T>
T& SceneService() {
    return Runtime::Current().scene().Service<T>();
}

}  // namespace eng
