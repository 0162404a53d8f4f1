// Story matches of the autopilot against the bosses: the same seed plays the same match, the
// result reads as the person's, and --story names its levels by number, boss or all.
#include <gtest/gtest.h>

#include "content/bosses/story_levels.h"
#include "content/match_assets.h"
#include "core/level_data.h"
#include "platform/random.h"
#include "platform/settings.h"
#include "testing/autopilot_match.h"

namespace cd {
namespace {

class StorySim : public ::testing::Test {
  protected:
    StorySim() { eng::Settings::Instance().Reset(); }
    ~StorySim() override {
        eng::Settings::Instance().Reset();
        content::TheMatch().Reset();
    }

    static AutopilotMatchResult Play(const BossLevelData& level, std::uint64_t seed) {
        eng::Random::Seed(seed);
        return RunAutopilotStoryMatch(level, {});
    }
};

TEST_F(StorySim, TheSameSeedPlaysTheSameStoryMatchToItsEnd) {
    const BossLevelData& kid = *content::FirstStoryLevel();
    const AutopilotMatchResult a = Play(kid, 3), b = Play(kid, 3);
    ASSERT_TRUE(a.finished);
    EXPECT_EQ(a.frames, b.frames);
    EXPECT_EQ(a.winner, b.winner);
    EXPECT_EQ(a.leftKills + a.rightKills, 1) << "one life each";
    EXPECT_EQ(a.leftKills == 1, a.winner == Side::left);
}

TEST_F(StorySim, TheFirstBossLosesMoreOftenThanTheLast) {
    const auto& levels = content::Story().Levels();
    int firstWins = 0, lastWins = 0;
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        firstWins += Play(*levels.front(), seed).winner == Side::left;
        lastWins += Play(*levels.back(), seed).winner == Side::left;
    }
    EXPECT_GE(firstWins, 14);
    EXPECT_LE(lastWins, 8);
}

// The wizard fights in stages, so its matches say how far they got; the kid has none.
TEST_F(StorySim, AStagedBossReportsTheFurthestStageReached) {
    const auto& levels = content::Story().Levels();
    EXPECT_EQ(Play(*levels.front(), 1).furthestStage, 0);
    const AutopilotMatchResult wizzard = Play(*levels.back(), 1);
    ASSERT_TRUE(wizzard.finished);
    EXPECT_GE(wizzard.furthestStage, 1);
    EXPECT_LE(wizzard.furthestStage, 6);
}

TEST_F(StorySim, PlansMatchesByNumberBossNameOrAll) {
    std::string error;
    const auto& levels = content::Story().Levels();
    EXPECT_EQ(PlanMatches("", 2, error), (std::vector<const BossLevelData*>{nullptr, nullptr}));
    EXPECT_EQ(PlanMatches("1", 1, error).at(0), levels.front());
    EXPECT_EQ(PlanMatches("Wizzard", 1, error).at(0), levels.back());
    const auto all = PlanMatches("all", 2, error);
    ASSERT_EQ(all.size(), 2 * levels.size());
    EXPECT_EQ(all[2], levels[1]) << "in chain order, each level's matches together";
    EXPECT_TRUE(PlanMatches("10", 1, error).empty());
    EXPECT_NE(error.find("\"10\""), std::string::npos) << error;
}

}  // namespace
}  // namespace cd
