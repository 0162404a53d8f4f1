#pragma once
// The real match scenes with the input phase installed (the harness puts the process-wide
// match assets back to their authored defaults around each test).
#include <functional>
#include <string>
#include <vector>

#include "content/match_assets.h"
#include "content/scenes.h"
#include "core/fighter.h"
#include "core/health.h"
#include "core/player.h"
#include "core/player_controls.h"
#include "core/sfx.h"
#include "input/player_input_actions.h"
#include "platform/input/devices.h"
#include "platform/input/input.h"
#include "support/harness.h"
#include "testing/fighter_wiring.h"

namespace cd::testing {

class MatchTest : public testing_support::Harness {
  protected:
    MatchTest() {
        static const bool registered = [] {
            RegisterContent();
            return true;
        }();
        (void)registered;
        eng::Input::InstallInto(runtime());
        sounds_ =
            Sfx::playedEvent().Subscribe([this](const std::string& g) { played.push_back(g); });
    }
    ~MatchTest() override {
        loads_.Reset();
        sounds_.Reset();
    }

    // Runs `subscribe` in every scene loaded from now on, as soon as it is built: a match's
    // events belong to its scene, so a test watching one across loads subscribes in each.
    void InEachScene(std::function<void()> subscribe) {
        loads_ = runtime().sceneLoadedEvent.Subscribe(
            [subscribe = std::move(subscribe)](const std::string&) { subscribe(); });
    }

    // Loads a scene and steps until its arena has announced itself.
    void Load(const char* name) {
        ASSERT_TRUE(runtime().LoadSceneNow(name));
        Step(3);
    }

    void Press(eng::Key key) {
        eng::Devices::KeyDown(key);
        Step();
        eng::Devices::KeyUp(key);
        Step();
    }

    Player& PlayerOf(Side side) {
        for (Player* p : scene().FindAll<Player>())
            if (p->side == side) return *p;
        throw std::runtime_error("no player on that side");
    }

    std::vector<Fighter*> FightersOf(Side side) {
        std::vector<Fighter*> out;
        for (Fighter* f : scene().FindAll<Fighter>())
            if (f->side == side && !f->entity().IsDestroying()) out.push_back(f);
        return out;
    }

    // Kills the side's live fighter the way a projectile would.
    void Kill(Side side) {
        Fighter* f = PlayerOf(side).currentFighter.Get();
        ASSERT_NE(f, nullptr);
        f->GetComponent<Health>()->damage(nullptr, 1000, {1, 0, 0});
        Step();
    }

    int Played(const std::string& group) const {
        int n = 0;
        for (auto& g : played) n += g == group;
        return n;
    }

    std::vector<std::string> played;
    // For the fighters a test spawns itself, without a Player.
    FighterWiring wiring;

  private:
    eng::Subscription sounds_;
    eng::Subscription loads_;
};

}  // namespace cd::testing
