// Every supershot of the pool fired by a story boss, in the real story match: each runs with
// the match's own wiring and ends by its own rule.
#include "bosses/boss_fighter_input.h"
#include "content/bosses/story_levels.h"
#include "content/supershots.h"
#include "match/match_test_fixture.h"
#include "supershots/supershot.h"

namespace cd::testing {
namespace {

// Loads the real story match with a boss on the right side and has him fire one supershot of the
// pool per parameter. The order counts: the match setup and the boss's template are set before the
// scene loads, the person joins next, and only then is the slot filled and spent. Twelve seconds
// later the copy must be gone, the shield's excepted. A separate test pins the pool to the same
// names in the same order.
class BossSupershots : public MatchTest, public ::testing::WithParamInterface<const char*> {
  protected:
    // The event is not the fixture's own, and the callback writes to a vector local to the test
    // body, so the subscription must end with the test.
    void TearDown() override { firedSub.Reset(); }

    Fighter* Boss() {
        auto bosses = FightersOf(Side::right);
        return bosses.empty() ? nullptr : bosses.front();
    }

    eng::Subscription firedSub;
};

TEST_P(BossSupershots, ABossFiresItLikeAPersonAndItEndsByItsOwnRule) {
    MatchSetup& m = content::TheMatchSetup();
    m.mode = GameMode::story;
    m.levelData = content::Story().Levels().at(0);
    content::Values(Side::right).fighter.value = m.levelData->bossInst;
    Load("StoryGame");
    Press(eng::Key::X);  // the person joins, so the boss's commands count
    Fighter* boss = Boss();
    ASSERT_NE(boss, nullptr);
    // Nobody can be hurt, so a death does not end the match before the supershot has run its
    // course.
    for (Fighter* f : scene().FindAll<Fighter>()) f->GetComponent<Health>()->immunitySwitch(true);
    std::vector<std::string> fired;
    firedSub = Supershot::firedEvent().Subscribe([&](const std::string& n) { fired.push_back(n); });

    content::Slots(Side::right).current.value = content::SupershotNamed(GetParam());
    boss->GetComponent<BossFighterInput>()->UseSupershot();
    // Checked with no step in between: the event fires inside UseSupershot, exactly once and with
    // the right name.
    ASSERT_EQ(fired, std::vector<std::string>{GetParam()});
    EXPECT_EQ(content::Slots(Side::right).current.value, nullptr) << "the slot is spent";
    std::vector<Supershot*> copies = scene().FindAll<Supershot>();
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(copies[0]->fighter.Get(), boss);
    // A handle, since the raw pointer would dangle once the copy is destroyed.
    const eng::EntityHandle copy = &copies[0]->entity();
    // Outlasts the balloon's ten-second fuse.
    StepSeconds(12);
    // An untouched shield stands for as long as the match does.
    EXPECT_EQ(copy.Get() == nullptr, std::string(GetParam()) != "ShieldSupershot");
}

INSTANTIATE_TEST_SUITE_P(Pool, BossSupershots,
                         ::testing::Values("BalloonSupershot", "ShieldSupershot",
                                           "BulletHellSupershot", "FireCratesSupershot",
                                           "LavaCeilingSupershot", "JetpackSupershot",
                                           "CloudsSupershot"),
                         [](const auto& p) { return std::string(p.param); });

TEST(SupershotPool, HoldsEverySupershotOnce) {
    std::vector<std::string> names;
    for (const SupershotTemplate* t : content::SupershotPool().supershots) names.push_back(t->name);
    EXPECT_EQ(names, (std::vector<std::string>{"BalloonSupershot", "ShieldSupershot",
                                               "BulletHellSupershot", "FireCratesSupershot",
                                               "LavaCeilingSupershot", "JetpackSupershot",
                                               "CloudsSupershot"}));
    for (const SupershotTemplate* t : content::SupershotPool().supershots)
        EXPECT_NE(t->iconSprite, nullptr) << t->name << " has its HUD icon";
}

}  // namespace
}  // namespace cd::testing
