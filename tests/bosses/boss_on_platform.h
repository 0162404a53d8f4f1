#pragma once
// A boss brain on a fighter standing on a wide platform, with the person's fighter in, and
// counts of the jump, shoot and supershot presses it makes.
#include <vector>

#include "bosses/boss_fighter_input.h"
#include "core/match_fixture.h"

namespace cd::testing {

template <class Brain>
class BossOnPlatform : public MatchFixture {
  protected:
    BossOnPlatform() { stats.maxHealthData.Value = 10; }
    void TearDown() override { subs.clear(); }

    // Builds the boss; the brain's own parts are set in `dress` before its first frame.
    template <class Dress>
    Brain& MakeBoss(eng::Vec2 at, Dress dress) {
        eng::Entity& e = scene().Instantiate(fighterTemplate, at);
        input = &e.AddComponent<BossFighterInput>();
        brain = &e.AddComponent<Brain>();
        dress(*brain);
        fighter = e.GetComponent<Fighter>();
        wiring.Init(*fighter, Side::right);
        Fighter::fighterCreatedEvent().Raise(Side::left, nullptr);  // the person is in
        subs.push_back(input->jumpButtonDownEvent.Subscribe([this] { ++jumps; }));
        subs.push_back(input->shootButtonDownEvent.Subscribe([this] { ++shots; }));
        subs.push_back(input->useSupershotEvent.Subscribe([this] { ++supershots; }));
        return *brain;
    }
    eng::Rigidbody& Body() { return BodyOf(*fighter); }

    BossFighterInput* input = nullptr;
    Brain* brain = nullptr;
    Fighter* fighter = nullptr;
    int jumps = 0, shots = 0, supershots = 0;
    std::vector<eng::Subscription> subs;
};

}  // namespace cd::testing
