#pragma once
// The Animator component: runs an AnimatorController on its entity. It updates after every
// component's frame (in the late pass, before the camera's follow matters to anything drawn),
// so a trigger set in a frame is seen in that frame. Its clock is game time, which stops at
// time scale 0, or real time for windows that animate while the game is paused.
//
// Animation events call, by name, a function bound with BindEvent, or else every component on
// the entity that implements AnimationEventReceiver.
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/animation/animator_controller.h"
#include "platform/component.h"

namespace eng {

class AnimationEventReceiver {
  public:
    virtual ~AnimationEventReceiver() = default;
    // Returns whether it knew the event.
    virtual bool OnAnimationEvent(std::string_view name) = 0;
};

class Animator : public Component {
  public:
    std::shared_ptr<const AnimatorController> controller;
    bool unscaledTime = false;
    float speed = 1;
    // Keep the states when the entity is deactivated; by default enabling starts afresh from
    // the default states with no triggers set.
    bool keepStateOnDisable = false;

    Animator() = default;
    explicit Animator(std::shared_ptr<const AnimatorController> c) : controller(std::move(c)) {}

    // --- parameters
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool IsTriggerSet(std::string_view name) const;
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;

    // --- states
    // Switches the layer to the state at once, at the given fraction of its clip. Events at
    // that time fire on the next update. An unknown state logs a warning.
    void Play(std::string_view state, int layer = 0, float normalizedTime = 0);
    const std::string& CurrentState(int layer = 0) const;
    bool IsInState(std::string_view state, int layer = 0) const;
    float StateTime(int layer = 0) const;       // seconds into the current state's clip
    float NormalizedTime(int layer = 0) const;  // 1 = the end of a non-looping clip

    // --- events
    void BindEvent(std::string name, std::function<void()> fn);

    // Advances by `seconds` of the animator's clock (the late pass calls it with the frame's).
    void Advance(float seconds);

  protected:
    void OnEnable() override;
    void OnLateFrame() override;

  private:
    struct LayerState {
        int state = -1;
        float time = 0;
        bool fresh = true;        // just entered: events at the very start are still due
        unsigned generation = 0;  // bumps on every switch, so an event handler's Play is seen
    };
    // A transition with its names resolved: states to indices, parameters to ids.
    struct Route {
        static constexpr int kAny = -1, kUnknown = -2;
        int from = kAny;              // kUnknown: names no state of the layer, so never taken
        int to = -1;                  // -1: no such state
        std::vector<int> parameters;  // one per condition
    };
    struct TargetSlot {
        std::string path;
        EntityHandle cached;
    };

    void Rebind();
    void EnsureLayers();
    // Resolves the controller's names once, so updates compare numbers, not strings.
    void Intern();
    int ParameterId(std::string_view name);
    int FindParameter(std::string_view name) const;
    const AnimatorState* StateOf(int layer) const;
    int FindState(int layer, std::string_view name) const;
    void Enter(int layer, int state, float time);
    bool Leaves(const Route& r, int state) const;
    bool ConditionsHold(const Transition& t, const Route& r) const;
    void ConsumeTriggers(const Transition& t, const Route& r);
    // The first transition that may be taken from the layer's state now; -1 when none.
    int PickTransition(int layer, bool clipEnded) const;
    void FireEvents(int layer, float from, float to, bool inclusiveFrom);
    void Dispatch(const std::string& name);
    void ApplyPose(int layer);
    Entity* Target(int slot);

    std::vector<LayerState> layers_;
    const AnimatorController* interned_ = nullptr;
    std::vector<std::vector<Route>> routes_;  // [layer][transition]
    // [layer][state][track]: the track's slot in targets_.
    std::vector<std::vector<std::vector<int>>> trackTargets_;
    std::vector<TargetSlot> targets_;
    // Parameters by id; a name has one id, and its trigger, bool and float are apart.
    std::map<std::string, int, std::less<>> parameterIds_;
    std::vector<char> triggers_, bools_;
    std::vector<float> floats_;
    std::unordered_map<std::string, std::function<void()>> bound_;
    std::set<std::string, std::less<>> warned_;
};

}  // namespace eng
