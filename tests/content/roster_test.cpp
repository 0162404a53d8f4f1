// The roster: definitions in their authored order whatever order they register in, found by
// name and by template, and the portrait a fighter carries from its definition.
#include "content/fighters/roster.h"

#include <gtest/gtest.h>

#include "content/art/art.h"
#include "core/fighter.h"
#include "support/harness.h"

namespace cd::content {
namespace {

// Kind() makes the smallest definition the tests need, and local FighterRoster objects show
// ordering and lookup without touching the game's own roster. The remaining tests read the shared
// Roster(), checking its stored keys and then instantiating each template to compare the live
// fighter with its definition. A fighter's stats name ties these together: it names the template,
// finds the definition and forms the unlock key.
FighterDefinition Kind(int place, const char* name, const char* portrait = "fighter_red") {
    FighterDefinition d;
    d.rosterPlace = place;
    d.stats.name = name;
    d.look.sprite = portrait;
    d.portrait = portrait;
    return d;
}

TEST(Roster, OrderIsByPlaceThenNameNotByRegistration) {
    FighterRoster roster;
    // Places are out of order, and two share 10 with Zed added before Abe, so only the tie-break
    // by name puts Abe first.
    for (FighterDefinition d :
         {Kind(20, "Late"), Kind(10, "Zed"), Kind(30, "Last"), Kind(10, "Abe")})
        roster.Add(d);
    std::vector<std::string> names;
    for (const eng::Template* t : roster.Storage().fighters) names.push_back(t->name);
    EXPECT_EQ(names, (std::vector<std::string>{"Abe", "Zed", "Late", "Last"}));
    EXPECT_EQ(roster.TemplateNamed("Late"), roster.Storage().fighters[2])
        << "templates stay put as others join";
}

TEST(Roster, FindsByNameAndTemplateAndNothingForStrangers) {
    FighterRoster roster;
    roster.Add(Kind(10, "Red", "fighter_red"));
    roster.Add(Kind(20, "Blue", "fighter_blue"));
    ASSERT_NE(roster.Find("Blue"), nullptr);
    EXPECT_EQ(roster.Find("Blue")->portrait, "fighter_blue");
    EXPECT_EQ(roster.PortraitOf(roster.TemplateNamed("Blue")), Art::Sprite("fighter_blue"));
    // Same name as a registered fighter but a different object: PortraitOf goes by the template's
    // address, not its name.
    const eng::Template stranger{"Red", {}};
    EXPECT_EQ(roster.PortraitOf(&stranger), nullptr)
        << "a template of the same name is not the fighter";
    EXPECT_EQ(roster.Find("Green"), nullptr);
    EXPECT_EQ(roster.TemplateNamed("Green"), nullptr);
}

TEST(Roster, TheGamesFightersKeepTheirStoredKeys) {
    // The keys are players' saved unlocks: renaming a fighter's stats would lose them.
    for (const char* name : {"CrateKid", "Brick"}) {
        const FighterDefinition* d = Roster().Find(name);
        ASSERT_NE(d, nullptr) << name;
        // The key is built from the stats name, so "CrateKid" gives "CrateKid_isUnlocked".
        EXPECT_EQ(d->stats.UnlockKey(), std::string(name) + "_isUnlocked");
        EXPECT_TRUE(d->stats.defaultUnlock) << name << " is playable from the first run";
    }
}

class RosterFighter : public testing_support::Harness {};

TEST_F(RosterFighter, EachBuiltFighterCarriesItsDefinitionsStatsAndPortrait) {
    ASSERT_FALSE(Roster().Storage().fighters.empty());
    for (const eng::Template* t : Roster().Storage().fighters) {
        // Works because a template carries its definition's stats name, the key that Find uses.
        const FighterDefinition* d = Roster().Find(t->name);
        ASSERT_NE(d, nullptr) << t->name;
        auto* f = scene().Instantiate(*t).GetComponent<Fighter>();
        ASSERT_NE(f, nullptr) << t->name;
        EXPECT_NE(f->Portrait(), nullptr) << t->name;
        EXPECT_EQ(f->Portrait(), PortraitOf(t)) << t->name;
        EXPECT_EQ(f->Stats().maxHealthData.Value, d->stats.maxHealthData.Value) << t->name;
        // Addresses are compared after the values: equal health, separate objects. With a shared
        // object, a change to one fighter's stats during a match would reach the definition and
        // later fighters built from it.
        EXPECT_NE(&f->Stats(), &d->stats) << "a live fighter works on its own copy";
    }
}

}  // namespace
}  // namespace cd::content
