#pragma once
// The engine runtime: the current scene, the clocks, the routines and the frame loop
// (see lifecycle.h for the order). One Runtime exists at a time; the game, the tools and each
// test make their own.
#include <functional>
#include <map>
#include <memory>
#include <optional>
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
    // Raised after a scene has been built and loaded.
    Event<const std::string&> sceneLoadedEvent;

    // --- frames
    void Frame(float realDeltaSeconds);
    // Hooks of the presentation layer: device events before the frame's logic, drawing after.
    std::function<void()> pollInput;
    std::function<void()> draw;
    // A match in lockstep with another machine steps by this instead of the clock: the game
    // seconds of this frame, or nothing while the other machine's inputs are late, when the
    // frame only reads the devices and draws. Empty: every frame steps by the real time.
    std::function<std::optional<float>(float realDeltaSeconds)> gameStep;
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
