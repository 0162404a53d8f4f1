#pragma once
// The state machine an Animator runs: layers of named states, each playing a clip, and
// transitions on triggers, bool and float parameters, or at the end of a clip.
#include <memory>
#include <string>
#include <vector>

#include "platform/animation/clip.h"

namespace eng {

struct Condition {
    enum class Kind { Trigger, IsTrue, IsFalse, Greater, Less };
    Kind kind = Kind::Trigger;
    std::string parameter;
    float threshold = 0;
};

struct Transition {
    std::string from;  // "" = from any state (but never into the state it is in)
    std::string to;
    std::vector<Condition> conditions;  // all must hold
    // Waits until the state has played `exitTime` of its clip (1 = the end of the clip).
    bool atEnd = false;
    float exitTime = 1;
};

struct AnimatorState {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;  // null: an empty state that holds nothing
    float speed = 1;
};

struct AnimatorLayer {
    std::string name;
    std::vector<AnimatorState> states;
    std::vector<Transition> transitions;  // tried in order; the first that holds is taken
    std::string defaultState;             // "" = the first state

    AnimatorLayer& State(std::string stateName, std::shared_ptr<const AnimationClip> clip,
                         float speed = 1) {
        states.push_back({std::move(stateName), std::move(clip), speed});
        return *this;
    }
    // A transition taken when a trigger is set.
    AnimatorLayer& OnTrigger(std::string fromState, std::string trigger, std::string toState) {
        transitions.push_back({std::move(fromState),
                               std::move(toState),
                               {{Condition::Kind::Trigger, std::move(trigger), 0}},
                               false,
                               1});
        return *this;
    }
    // A transition taken when a state's clip ends.
    AnimatorLayer& AtEnd(std::string fromState, std::string toState) {
        transitions.push_back({std::move(fromState), std::move(toState), {}, true, 1});
        return *this;
    }
};

struct AnimatorController {
    std::vector<AnimatorLayer> layers;
    AnimatorLayer& Layer(std::string name = "Base") {
        layers.push_back({});
        layers.back().name = std::move(name);
        return layers.back();
    }
};

}  // namespace eng
