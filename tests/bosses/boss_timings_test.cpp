// The waits each boss's brain runs on once its first frame has passed, in the story match that
// spawns it: the waits its brain fixes for itself, and its definition's for the rest. A row
// per boss; a wait left empty in a row is the definition's.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "bosses/boss_fighter.h"
#include "content/bosses/boss_cast.h"
#include "content/bosses/story_levels.h"
#include "match/match_test_fixture.h"
#include "platform/time.h"

namespace cd::testing {
namespace {

struct FixedWaits {
    const char* boss;  // the boss's stats name
    std::optional<float> minWaitJumpTime{}, maxWaitJumpTime{}, maxExtraWaitTime{};
    std::optional<float> minWaitShootTime{}, maxWaitShootTime{};
};

void PrintTo(const FixedWaits& row, std::ostream* out) {
    *out << row.boss;
}

// Jump waits: min, max, the long pause's max; then shoot waits: min, max.
const FixedWaits kRows[] = {
    // clang-format off
    {"BossKid",      0.4f, 1,   3,   0.6f, 2.5f},
    {"BossNinja",    0.4f, 1,   3,   0.6f, 1.1f},
    {"BossFox",      0.4f, 1,   3,   0.6f, 1.6f},
    {"BossBlimp",    {},   {},  {},  0.6f, 2.5f},
    {"BossSoldier",  0.4f, 1,   3,   1.9f, 3.8f},
    {"BossRobot",    0.4f, 1,   3,   1.3f, 3.2f},
    {"BossSquid"},
    {"BossSniper",   100,  200, 500, 1.5f, 4},
    {"BossWizzard"},
    // clang-format on
};

class BossTimings : public MatchTest, public ::testing::WithParamInterface<FixedWaits> {
  protected:
    // The story level that fights this boss, loaded as the story set-up screen would.
    BossFighter* SpawnInItsLevel(const std::string& boss) {
        const eng::Template* t = content::Bosses().TemplateNamed(boss);
        for (const BossLevelData* level : content::Story().Levels())
            if (level->bossInst == t) {
                MatchSetup& m = content::TheMatchSetup();
                m.mode = GameMode::story;
                m.levelData = level;
                content::Values(Side::right).fighter.value = t;
                Load("StoryGame");
                Step();  // its first frame has passed
                for (Fighter* f : FightersOf(Side::right))
                    if (f->entity().name == boss) return f->GetComponent<BossFighter>();
            }
        return nullptr;
    }
};

TEST_P(BossTimings, AfterTheFirstFrameTheBrainRunsOnItsOwnWaitsAndItsDefinitionsOthers) {
    const FixedWaits& row = GetParam();
    const cd::BossTimings* defined = content::Bosses().TimingsOf(row.boss);
    ASSERT_NE(defined, nullptr) << "a registered boss";
    const BossFighter* brain = SpawnInItsLevel(row.boss);
    ASSERT_NE(brain, nullptr) << "a story level fights it";
    EXPECT_FLOAT_EQ(brain->minWaitJumpTime, row.minWaitJumpTime.value_or(defined->minWaitJumpTime));
    EXPECT_FLOAT_EQ(brain->maxWaitJumpTime, row.maxWaitJumpTime.value_or(defined->maxWaitJumpTime));
    EXPECT_FLOAT_EQ(brain->maxExtraWaitTime,
                    row.maxExtraWaitTime.value_or(defined->maxExtraWaitTime));
    EXPECT_FLOAT_EQ(brain->minWaitShootTime,
                    row.minWaitShootTime.value_or(defined->minWaitShootTime));
    EXPECT_FLOAT_EQ(brain->maxWaitShootTime,
                    row.maxWaitShootTime.value_or(defined->maxWaitShootTime));
    EXPECT_FLOAT_EQ(brain->minWaitSupershotTime, defined->minWaitSupershotTime);
    EXPECT_FLOAT_EQ(brain->maxWaitSupershotTime, defined->maxWaitSupershotTime);
    // The first due times were drawn from the waits in force, not the definition's.
    const float now = eng::Time::time;
    EXPECT_LE(brain->nextShootTime, now + brain->maxWaitShootTime);
    EXPECT_GE(brain->nextShootTime, now - 0.1f + brain->minWaitShootTime);
}

INSTANTIATE_TEST_SUITE_P(EveryBoss, BossTimings, ::testing::ValuesIn(kRows),
                         [](const auto& row) { return std::string(row.param.boss); });

}  // namespace
}  // namespace cd::testing
