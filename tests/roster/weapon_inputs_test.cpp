// Every roster fighter's weapon and ability answer a person's keys and the autopilot's presses
// alike: the fighter only hears its input source's events.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "core/fighter.h"
#include "core/reloading_weapon.h"
#include "input/player_fighter_input.h"
#include "platform/input/devices.h"
#include "roster/fighter_blimp.h"
#include "roster_fixture.h"

namespace cd::testing {
namespace {

// Runs the same action twice per fighter, once through key events on the shared devices and once
// through direct presses on the code-driven input, and expects the same outcome. SpawnWith gives
// the fighter one of the two inputs, Shoot drives it, and ShotOf turns the result into a list of
// strings that can be compared. Each fighter is destroyed before the next is spawned on the same
// spot.
class WeaponInputs : public RosterArena {
  protected:
    enum class Source { person, autopilot };

    Fighter& SpawnWith(const std::string& name, Source source) {
        const eng::Template* t = content::Roster().TemplateNamed(name);
        eng::Entity& e = scene().Instantiate(*t, {-3, -1.9f});
        if (source == Source::person)
            e.AddComponent<PlayerFighterInput>();
        else
            e.AddComponent<CodeDrivenFighterInput>();
        auto& f = *e.GetComponent<Fighter>();
        wiring.Init(f, Side::left);
        Step(3);
        return f;
    }
    void Shoot(Fighter& f, Source source) {
        if (source == Source::person) {
            eng::Devices::KeyDown(eng::Key::C);
            // The key stays down across one frame, and the other branch also runs one frame, so
            // both sources get equal time to make their sounds.
            Step();
            eng::Devices::KeyUp(eng::Key::C);
        } else {
            InputOf(f).PressShoot();
            Step();
        }
    }
    // What one shot put in the scene, by entity name, and whether the weapon then reloads.
    std::vector<std::string> ShotOf(const std::string& name, Source source) {
        Fighter& f = SpawnWith(name, source);
        // The log starts after the spawn frames, so the list holds only sounds played from the
        // shot on.
        SoundLog sounds;
        Shoot(f, source);
        // The earlier fighter's shots may still be landing.
        std::vector<std::string> made;
        std::copy_if(sounds.played.begin(), sounds.played.end(), std::back_inserter(made),
                     [](const std::string& g) { return g != "hit rock"; });
        // The weapon's state goes last, where the test reads it with back().
        made.push_back(f.GetComponent<ReloadingWeapon>()->CanShoot() ? "ready" : "reloading");
        f.entity().Destroy();
        Step();
        return made;
    }
};

TEST_F(WeaponInputs, AShotIsTheSameFromAPersonsKeyAndFromTheAutopilot) {
    for (const eng::Template* t : content::Roster().Storage().fighters) {
        SCOPED_TRACE(t->name);
        const auto person = ShotOf(t->name, Source::person);
        const auto autopilot = ShotOf(t->name, Source::autopilot);
        EXPECT_EQ(person, autopilot);
        // Equal lists alone would also pass if neither source fired; "reloading" rules that out.
        EXPECT_EQ(person.back(), "reloading") << "a shot left";
    }
}

TEST_F(WeaponInputs, TheBlimpGlidesOnAPersonsHeldKeyAsOnTheAutopilotsHold) {
    for (Source source : {Source::person, Source::autopilot}) {
        Fighter& blimp = SpawnWith("Blimp", source);
        // With jumps left the press would be a plain jump and isAscending would stay false.
        blimp.jumpsRemaining = 0;  // as after its last jump
        if (source == Source::person)
            eng::Devices::KeyDown(eng::Key::X);
        else
            InputOf(blimp).PressJump();
        Step();
        EXPECT_TRUE(blimp.GetComponent<FighterBlimp>()->isAscending);
        // Key state belongs to the devices, not to the fighter, so it must be released before the
        // fighter goes.
        if (source == Source::person) eng::Devices::KeyUp(eng::Key::X);
        blimp.entity().Destroy();
        Step();
    }
}

}  // namespace
}  // namespace cd::testing
