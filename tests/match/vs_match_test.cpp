// The vs match as the VsGame scene plays it: spawning, scoring, the end of the match.
#include <gtest/gtest.h>

#include "content/fighters/roster.h"
#include "content/match_assets.h"
#include "content/match_finale.h"
#include "core/level.h"
#include "core/score_man.h"
#include "match_test_fixture.h"
#include "perks/perk_base.h"
#include "platform/time.h"

namespace cd::testing {
namespace {

using eng::Key;

// Every test starts in a freshly loaded VsGame scene. It drives the match with key presses and
// Kill, then reads the outcome from the shared side values, the match setup and the live fighters.
// Tests that need a short match lower killsToWin after the load and before the deciding death.
class VsMatchTest : public MatchTest {
  protected:
    void SetUp() override { Load("VsGame"); }

    // X brings in the left fighter and N the right one. A failed ASSERT returns from this helper
    // only, so the calling test carries on with the failure recorded.
    void SpawnBoth() {
        Press(Key::X);
        Press(Key::N);
        ASSERT_TRUE(PlayerOf(Side::left).currentFighter);
        ASSERT_TRUE(PlayerOf(Side::right).currentFighter);
    }
};

TEST_F(VsMatchTest, SpawnKeyMakesOneFighterAtTheSpawnPointAndIsOffWhileItLives) {
    ASSERT_TRUE(Level::instance());
    Press(Key::X);
    ASSERT_EQ(FightersOf(Side::left).size(), 1u);
    Fighter* first = FightersOf(Side::left)[0];
    EXPECT_NEAR(first->entity().Position().x, Level::instance()->GetSpawnPos(Side::left).x, 0.2f);
    EXPECT_EQ(Played("spawn"), 1);
    EXPECT_FALSE(PlayerOf(Side::left).Controls()->SpawnEnabled());

    // The same key is the jump key: it must not bring a second fighter.
    Press(Key::X);
    Press(Key::X);
    EXPECT_EQ(FightersOf(Side::left).size(), 1u);
    EXPECT_TRUE(FightersOf(Side::right).empty());

    // The death is what turns the spawn control back on, so the next press of the same key makes a
    // new fighter instead of a jump.
    Kill(Side::left);
    EXPECT_TRUE(PlayerOf(Side::left).Controls()->SpawnEnabled());
    Press(Key::X);
    Fighter* second = PlayerOf(Side::left).currentFighter.Get();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    // Nothing of the dead fighter's health carries over: the replacement starts at its own full
    // maximum.
    EXPECT_FLOAT_EQ(second->GetComponent<Health>()->getHealth(),
                    second->Stats().maxHealthData.Value);
}

TEST_F(VsMatchTest, FighterGetsTheSideValuesAndPerkSlots) {
    PerkMaxHealth tough("TestHealth", "Health", 1);
    // The slot has to be filled before the key press, because the raised maximum is expected on
    // the fighter as soon as it has spawned. The slot holds only the address of the local perk.
    content::Values(Side::left).perks.slots[0].Perk = &tough;
    Press(Key::X);
    Fighter& f = *PlayerOf(Side::left).currentFighter;
    EXPECT_EQ(f.side, Side::left);
    // Addresses are compared, not contents: the fighter must point at its side's own perks and
    // position, so that both work on the same storage.
    EXPECT_EQ(f.perkSlots, &content::Values(Side::left).perks);
    EXPECT_EQ(f.positionRef, &content::Values(Side::left).position);
    // The perk must raise the fighter's own maximum above the roster entry's. The comparison
    // relies on CrateKid being the left side's fighter here.
    EXPECT_GT(f.Stats().maxHealthData.Value,
              content::Roster().Find("CrateKid")->stats.maxHealthData.Value);
    // The side's health values follow the spawned fighter: healthAmount is the absolute figure,
    // and health01 is the share of the maximum, 1 when full.
    EXPECT_FLOAT_EQ(content::Values(Side::left).healthAmount.value,
                    f.GetComponent<Health>()->getHealth());
    EXPECT_FLOAT_EQ(content::Values(Side::left).health01.value, 1);
}

TEST_F(VsMatchTest, FifthKillEndsTheMatchCachesPerksAndEmptiesTheLosersSlots) {
    PerkAccuracy a("A", "A", 1);
    PerkBulletSpeed b("B", "B", 1);
    PerkCratesAmount c("C", "C", 1);
    content::SideValues& L = content::Values(Side::left);
    content::SideValues& R = content::Values(Side::right);
    // Both sides get the same three perks in a different order, so a cache that mixed up the sides
    // or the slots would show.
    L.perks.slots[0].Perk = &a, L.perks.slots[1].Perk = &b, L.perks.slots[2].Perk = &c;
    R.perks.slots[0].Perk = &c, R.perks.slots[1].Perk = &a, R.perks.slots[2].Perk = &b;
    int finished = 0;
    auto sub = content::TheMatchSetup().matchFinishedEvent.Subscribe([&] { ++finished; });

    // The left fighter is spawned once and lives through the loop. Only the right one is replaced,
    // since each of its deaths before the last frees its spawn key again.
    Press(Key::X);
    for (int kill = 1; kill <= 5; ++kill) {
        Press(Key::N);
        Kill(Side::right);
        EXPECT_EQ(L.score.value, kill);
        // The event must stay silent for kills 1 to 4 and be raised exactly once, by the fifth.
        EXPECT_EQ(finished, kill == 5 ? 1 : 0) << "after kill " << kill;
    }
    sub.Reset();

    EXPECT_TRUE(scene().FindFirst<ScoreMan>()->isFinished);
    EXPECT_EQ(content::TheMatchSetup().VsWinner(), Side::left);
    EXPECT_EQ(Played("win"), 1);
    EXPECT_EQ(L.perks.slots[0].Perk, &a);  // the winner keeps its perks
    EXPECT_EQ(R.perks.slots[0].Perk, nullptr);
    EXPECT_EQ(R.perks.slots[1].Perk, nullptr);
    EXPECT_EQ(R.perks.slots[2].Perk, nullptr);
    // By now the loser's slots are null, so its perks can be found only in the cache, which must
    // therefore be filled before the slots are emptied.
    const PerkBase* cached[] = {L.perks.cache[0].Perk, L.perks.cache[1].Perk,
                                L.perks.cache[2].Perk, R.perks.cache[0].Perk,
                                R.perks.cache[1].Perk, R.perks.cache[2].Perk};
    const PerkBase* expected[] = {&a, &b, &c, &c, &a, &b};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(cached[i], expected[i]) << "cache slot " << i;

    // Nobody spawns any more, by key or button.
    Press(Key::N);
    EXPECT_FALSE(PlayerOf(Side::right).currentFighter);
    // A direct call goes round the disabled key, so the refusal must also hold in the creation
    // itself.
    PlayerOf(Side::right).CreateFighter();
    EXPECT_FALSE(PlayerOf(Side::right).currentFighter);
}

TEST_F(VsMatchTest, FinalKillFreezesThenSlowsThenRunsAtFullSpeedInRealTime) {
    content::TheMatchSetup().killsToWin = 1;
    SpawnBoth();
    auto* finale = scene().FindAll<content::MatchFinale>().front();
    int done = 0;
    auto sub = content::MatchFinale::doneEvent().Subscribe([&] { ++done; });
    Kill(Side::right);
    EXPECT_EQ(eng::Time::timeScale, 0) << "hit-stop";
    // The extra 0.05 s carries the clock just past the freeze. Stepping slowSeconds next then ends
    // a little way into the easing, where the scale lies strictly between slowScale and 1.
    StepSeconds(finale->freezeSeconds + 0.05f);
    EXPECT_EQ(eng::Time::timeScale, finale->slowScale) << "the freeze counts real time";
    StepSeconds(finale->slowSeconds);
    EXPECT_GT(eng::Time::timeScale, finale->slowScale);
    EXPECT_LT(eng::Time::timeScale, 1);
    EXPECT_EQ(done, 0);
    StepSeconds(finale->easeSeconds + 0.05f);
    EXPECT_EQ(eng::Time::timeScale, 1);
    EXPECT_EQ(done, 1);
}

TEST_F(VsMatchTest, LeavingDuringTheFinaleLeavesTheClockAtFullSpeed) {
    content::TheMatchSetup().killsToWin = 1;
    SpawnBoth();
    Kill(Side::left);
    // Without a slowed clock at this point, the check after the reload would prove nothing. The
    // time scale is static and outlives the scene, so leaving has to restore it.
    ASSERT_LT(eng::Time::timeScale, 1);
    ASSERT_TRUE(runtime().LoadSceneNow("VsGame"));
    EXPECT_EQ(eng::Time::timeScale, 1);
}

TEST_F(VsMatchTest, DeathsAfterTheEndAreNotScored) {
    content::TheMatchSetup().killsToWin = 1;
    SpawnBoth();
    Kill(Side::left);
    ASSERT_EQ(content::TheMatchSetup().VsWinner(), Side::right);
    // This death would normally give the left side a point, but the match is decided, so the score
    // stays 0 to 1 and the win sound is not played again.
    Kill(Side::right);
    EXPECT_EQ(content::Values(Side::left).score.value, 0);
    EXPECT_EQ(content::Values(Side::right).score.value, 1);
    EXPECT_EQ(Played("win"), 1);
    // The killed loser's death re-enabled nothing: the match stays over.
    EXPECT_FALSE(PlayerOf(Side::left).Controls()->SpawnEnabled());
}

TEST_F(VsMatchTest, LeftIsTestedFirstWhenBothReachTheKillsTogether) {
    MatchSetup& m = content::TheMatchSetup();
    m.killsToWin = 2;
    ScoreMan& score = *scene().FindFirst<ScoreMan>();
    // The scores are set by hand and the death is reported directly, without fighters. The right
    // side's death lifts the left score from 1 to 2, so both sides stand at killsToWin and the
    // order of the tests decides.
    score.leftScoreRef->value = 1;
    score.rightScoreRef->value = 2;  // authored oddity: right already at the mark
    score.onFighterDied(Side::right);
    EXPECT_EQ(m.VsWinner(), Side::left);
}

}  // namespace
}  // namespace cd::testing
