// The story match director: the chosen level's boss spawns on the right as soon as the arena
// exists, its death wins and records the flags, and nothing is recorded once the match is over.
#include <gtest/gtest.h>

#include "bosses/boss_father.h"
#include "bosses/boss_fighter.h"
#include "bosses/boss_fighter_input.h"
#include "content/bosses/boss_cast.h"
#include "content/bosses/story_levels.h"
#include "core/level.h"
#include "match/match_test_fixture.h"
#include "platform/log.h"
#include "support/expect_errors.h"
#include "testing/analytics_recorder.h"

namespace cd::testing {
namespace {

// Loads the real story scene for a chosen level and plays a match to its end by pressing the join
// key and killing one side. Play fills in the shared match setup, subscribes to the end of the
// match and only then loads the scene, since the boss spawns as soon as the arena exists. The
// tests then compare the finish count, the stored flags, the sounds and the analytics reports with
// what the match should leave behind.
class StoryDirector : public MatchTest {
  protected:
    void TearDown() override {
        // The subscription's callback writes to this fixture, so it is dropped before the fixture
        // goes.
        finishSub.Reset();
        eng::Log::SetSink({});
    }

    // Chooses a story level the way the story set-up screen does.
    void Play(const BossLevelData* level) {
        MatchSetup& m = content::TheMatchSetup();
        m.mode = GameMode::story;
        m.levelData = level;
        content::Values(Side::right).fighter.value = level->bossInst;
        finishSub = m.matchFinishedEvent.Subscribe([this] { ++finished; });
        Load("StoryGame");
    }
    // The index is checked by at, so the -1 that Find gives for an unknown name throws here
    // instead of reading outside the list.
    const BossLevelData* LevelAt(int index) { return content::Story().Levels().at(index); }
    // The fox's level: its defeat unlocks a fighter, and levels follow it.
    const BossLevelData* FoxLevel() { return LevelAt(content::Story().Find("Fox")); }
    // The flag of the boss `steps` levels after the fox's.
    std::string UnlockedAfterFox(int steps) {
        const BossLevelData* level = FoxLevel();
        // The walk does not test for the end of the chain, so steps must be no more than the
        // number of levels after the fox's.
        for (int i = 0; i < steps; ++i) level = level->nextLevelData;
        return level->bossInst->name + "_isUnlocked";
    }
    Fighter* Boss() {
        auto bosses = FightersOf(Side::right);
        return bosses.empty() ? nullptr : bosses.front();
    }
    void KillBoss() {
        // The damage is far above what a boss can have left, and the step after it lets the match
        // react to the death. The boss must exist when this is called.
        Boss()->GetComponent<Health>()->damage(nullptr, 1000, {-1, 0, 0});
        Step();
    }
    static bool Flag(const std::string& key) {
        // A missing key reads as 0, so a flag that was never written counts as not set.
        return eng::Settings::Instance().GetInt(key, 0) == 1;
    }

    int finished = 0;
    eng::Subscription finishSub;
};

TEST_F(StoryDirector, SpawnsTheLevelsBossOnTheRightWithItsBrainBeforeThePersonJoins) {
    Play(FoxLevel());
    Fighter* boss = Boss();
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->entity().name, "BossFox");
    EXPECT_EQ(boss->MySide(), Side::right);
    EXPECT_TRUE(boss->entity().IsMirrored()) << "it faces the person";
    EXPECT_EQ(boss->entity().Position().x, cd::Level::instance()->GetSpawnPos(Side::right).x);
    auto* input = boss->GetComponent<BossFighterInput>();
    ASSERT_NE(input, nullptr);
    EXPECT_TRUE(input->isOn);
    EXPECT_FALSE(input->isPlayerReady);
    EXPECT_NE(boss->GetComponent<BossFighter>(), nullptr);
    EXPECT_GT(content::Values(Side::right).health01.value, 0) << "the HUD shows the boss";
    Press(eng::Key::X);
    EXPECT_TRUE(input->isPlayerReady);
    // One sound is for the boss when the arena appeared, the other for the person who has just
    // joined.
    EXPECT_EQ(Played("spawn"), 2);
}

TEST_F(StoryDirector, BeatingABossDefeatsItAndUnlocksTheNextBossAndTheReward) {
    Play(FoxLevel());
    Press(eng::Key::X);
    KillBoss();
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(content::TheMatchSetup().IsPlayerWon());
    EXPECT_TRUE(Flag("BossFox_isDefeated"));
    EXPECT_TRUE(Flag(UnlockedAfterFox(1)));
    EXPECT_TRUE(Flag("Fox_isUnlocked")) << "the fox fighter is the reward";
    // Only the next level opens; the one after it has to wait for its own turn.
    EXPECT_FALSE(Flag(UnlockedAfterFox(2)));
    EXPECT_EQ(Played("win"), 1);
}

TEST_F(StoryDirector, TheBossDyingAfterALostMatchRecordsNothing) {
    Play(FoxLevel());
    Press(eng::Key::X);
    Kill(Side::left);
    ASSERT_EQ(finished, 1);
    // The match is already lost but the boss can still die, and that late death must neither
    // finish the match again nor write a flag.
    KillBoss();
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(content::TheMatchSetup().IsPlayerWon());
    EXPECT_FALSE(Flag("BossFox_isDefeated"));
    EXPECT_FALSE(Flag(UnlockedAfterFox(1)));
    EXPECT_FALSE(Flag("Fox_isUnlocked"));
    EXPECT_EQ(Played("win"), 0);
}

TEST_F(StoryDirector, TheMatchsEndIsReportedOnceWithWhoWon) {
    for (bool personWins : {true, false}) {
        SCOPED_TRACE(personWins ? "won" : "lost");
        // A new recorder for each round keeps the first round's report out of the second round's
        // count.
        AnalyticsRecorder analytics;
        Play(FoxLevel());
        Press(eng::Key::X);
        if (personWins)
            KillBoss();
        else
            Kill(Side::left);
        KillBoss();  // after a loss it changes nothing
        auto reports = analytics.Named("game_over");
        ASSERT_EQ(reports.size(), 1u);
        MatchSetup& m = content::TheMatchSetup();
        const AnalyticsParams expected{{"mode", std::string("story")},
                                       {"left_char", m.leftFighterRef->value->name},
                                       {"right_char", std::string("BossFox")},
                                       {"story_boss", std::string("Fox")},
                                       {"player_won", personWins}};
        // The whole set of parameters is compared, so an extra one fails the test as surely as a
        // missing one.
        EXPECT_EQ(reports[0].params, expected);
        finishSub.Reset();
    }
}

TEST_F(StoryDirector, TheLastLevelUnlocksNoBossAndALevelWithoutARewardNoFighter) {
    const StoryChain& story = content::Story();
    const int last = story.Count() - 1;
    Play(LevelAt(last));
    Press(eng::Key::X);
    KillBoss();
    EXPECT_TRUE(story.IsDefeated(last));
    // Index 0 is left out because the first level may be open from the start, and the last because
    // it is the one being played.
    for (int i = 1; i < last; ++i) EXPECT_FALSE(story.IsUnlocked(i)) << i;
    for (const eng::Template* f : content::Roster().Storage().fighters) {
        const FighterStats& stats = content::Roster().DefinitionOf(f)->stats;
        // No fighter may differ from its default, which shows that the win handed out no reward.
        EXPECT_EQ(stats.IsUnlocked(), stats.defaultUnlock) << stats.name;
    }
}

TEST_F(StoryDirector, ALevelWithoutABossIsLoggedAndThePersonStillPlays) {
    testing_support::ExpectErrors expect("has no boss");
    std::vector<std::string> errors;
    eng::Log::SetSink([&](eng::LogLevel level, std::string_view line) {
        if (level == eng::LogLevel::Error) errors.emplace_back(line);
    });
    // The level is copied so that removing its boss leaves the shared story chain as it was for
    // other tests.
    BossLevelData empty = *LevelAt(0);
    empty.bossInst = nullptr;
    Play(&empty);
    EXPECT_EQ(Boss(), nullptr);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("has no boss"), std::string::npos) << errors[0];
    Press(eng::Key::X);
    EXPECT_TRUE(PlayerOf(Side::left).currentFighter);
}

}  // namespace
}  // namespace cd::testing
