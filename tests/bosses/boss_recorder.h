#pragma once
// A boss brain with its input, alone in a scene, and every command the input raises written
// down with its game time, so brain tests read what the fighter would have been told.
#include <functional>
#include <vector>

#include "bosses/boss_fighter.h"
#include "bosses/boss_fighter_input.h"
#include "core/fighter.h"
#include "platform/scene.h"
#include "platform/time.h"

namespace cd::testing {

struct BossRecorder {
    BossFighterInput* input = nullptr;
    std::vector<float> jumps, shots, supershots;
    int releases = 0, switches = 0;

    // Builds a boss entity with the input and `Brain`; `furnish` adds what the brain needs
    // beside it (a body, a gun) before it is created.
    template <class Brain>
    Brain& Attach(eng::Scene& scene, const std::function<void(eng::Entity&)>& furnish = {}) {
        Brain* brain = nullptr;
        scene.Instantiate(
            [&](eng::Entity& e) {
                if (furnish) furnish(e);
                Record(e.AddComponent<BossFighterInput>());
                brain = &e.AddComponent<Brain>();
            },
            "Boss");
        return *brain;
    }

    // Writes down what this input raises from now on, and turns it on.
    void Record(BossFighterInput& in) {
        input = &in;
        input->TurnOn();
        subs.push_back(
            input->jumpButtonDownEvent.Subscribe([this] { jumps.push_back(eng::Time::time); }));
        subs.push_back(input->jumpButtonUpEvent.Subscribe([this] { ++releases; }));
        subs.push_back(
            input->shootButtonDownEvent.Subscribe([this] { shots.push_back(eng::Time::time); }));
        subs.push_back(
            input->useSupershotEvent.Subscribe([this] { supershots.push_back(eng::Time::time); }));
        subs.push_back(input->switchSupershotEvent.Subscribe([this] { ++switches; }));
    }
    void StopRecording() { subs.clear(); }

    static void PersonSpawns() { Fighter::fighterCreatedEvent().Raise(Side::left, nullptr); }
    static void PersonDies() { Fighter::fighterDiedEvent().Raise(Side::left); }

    static std::vector<float> Gaps(const std::vector<float>& times) {
        std::vector<float> gaps;
        for (size_t i = 1; i < times.size(); ++i) gaps.push_back(times[i] - times[i - 1]);
        return gaps;
    }

    std::vector<eng::Subscription> subs;
};

}  // namespace cd::testing
