#pragma once
// The game's own roster fighters on a small arena: a camera, a floor, and fighters spawned
// from their templates with a code-driven input, wired as a Player wires them.
#include "content/fighters/roster.h"
#include "core/match_fixture.h"
#include "platform/entity.h"

namespace cd::testing {

class RosterArena : public MatchFixture {
  protected:
    RosterArena() {
        MakeCam({0, 0}, 6);
        MakePlatform({0, -3}, {40, 1});
    }

    // The floor's top is at y = -2.5: a fighter put at y = -1.9 stands on it.
    Fighter& Spawn(const char* name, Side side, eng::Vec2 at) {
        const eng::Template* t = content::Roster().TemplateNamed(name);
        EXPECT_NE(t, nullptr) << name;
        eng::Entity& e = scene().Instantiate(*t, at);
        e.AddComponent<CodeDrivenFighterInput>();
        auto& f = *e.GetComponent<Fighter>();
        wiring.Init(f, side);
        return f;
    }
};

}  // namespace cd::testing
