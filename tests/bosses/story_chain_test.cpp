// The story chain as the menus see it: the level the player is up to, the picker's wrap,
// locked levels, and the faults of a damaged chain or store.
#include "bosses/story_chain.h"

#include <gtest/gtest.h>

#include <map>

#include "bosses/boss_cast.h"
#include "bosses/boss_fighter_input.h"
#include "content/bosses/story_levels.h"
#include "core/fighter_stats.h"
#include "core/level_data.h"
#include "platform/log.h"
#include "platform/settings.h"
#include "support/expect_errors.h"
#include "support/harness.h"

namespace cd {
namespace {

// Three levels whose bosses are A (unlocked from the start), B and C.
class StoryChainTest : public testing_support::Harness {
  protected:
    // Finds stats by the template's address. A template that is not in the map, or a null one,
    // gives null, which lets a test build a level whose boss has no stats.
    class Cast : public IBossCast {
      public:
        std::map<const eng::Template*, const FighterStats*> stats;
        const FighterStats* StatsOf(const eng::Template* t) const override {
            auto it = stats.find(t);
            return it == stats.end() ? nullptr : it->second;
        }
        BossFighterInput& AttachBrain(eng::Entity& e) const override {
            return e.AddComponent<BossFighterInput>();
        }
    };

    StoryChainTest() {
        for (int i = 0; i < 3; ++i) {
            const char* name[] = {"A", "B", "C"};
            stats[i].name = name[i];
            stats[i].defaultUnlock = i == 0;
            cast.stats[&bosses[i]] = &stats[i];
            levels[i].bossInst = &bosses[i];
            levels[i].bossName = std::string("Boss ") + name[i];
            // Each level is linked from the one before it, so the last keeps a null next level and
            // ends the chain.
            if (i > 0) levels[i - 1].nextLevelData = &levels[i];
        }
        // Info lines are dropped, so a test can count exactly the warnings and errors it caused.
        eng::Log::SetSink([this](eng::LogLevel level, std::string_view line) {
            if (level != eng::LogLevel::Info) lines.emplace_back(line);
        });
    }
    // The sink holds a pointer to this fixture, so it must be removed before the fixture goes
    // away.
    ~StoryChainTest() override { eng::Log::SetSink({}); }

    eng::Template bosses[3];
    FighterStats stats[3];
    BossLevelData levels[3];
    Cast cast;
    std::vector<std::string> lines;
};

TEST_F(StoryChainTest, OpensOnTheFirstUnlockedUnbeatenLevel) {
    StoryChain story(&levels[0], cast);
    ASSERT_EQ(story.Count(), 3);
    EXPECT_EQ(story.CurrentIndex(), 0) << "a new game";
    // The flags change after the chain was built, so CurrentIndex has to read them afresh on each
    // call.
    stats[0].Defeat();
    stats[1].Unlock();
    stats[1].Defeat();
    stats[2].Unlock();
    EXPECT_EQ(story.CurrentIndex(), 2) << "levels 1 and 2 beaten, level 3 unlocked";
    stats[2].Defeat();
    EXPECT_EQ(story.CurrentIndex(), 0) << "every level beaten";
}

TEST_F(StoryChainTest, TheArrowsWrapPastEitherEnd) {
    StoryChain story(&levels[0], cast);
    struct Case {
        int from, step, to;
    };
    // A step past an end lands on the opposite end however far it goes: 0 - 5 = -5 gives the last
    // level, 2, where a plain modulo would give 1, and 2 + 4 = 6 gives 0.
    for (Case c : {Case{0, -1, 2}, Case{2, 1, 0}, Case{1, 1, 2}, Case{1, -1, 0}, Case{0, -5, 2},
                   Case{2, 4, 0}})
        EXPECT_EQ(story.Switch(c.from, c.step), c.to) << c.from << " " << c.step;
}

TEST_F(StoryChainTest, ALockedLevelShowsQuestionMarksAndCannotBeFought) {
    StoryChain story(&levels[0], cast);
    EXPECT_EQ(story.DisplayName(0), "Boss A");
    EXPECT_TRUE(story.CanFight(0));
    EXPECT_EQ(story.DisplayName(1), "????");
    EXPECT_FALSE(story.CanFight(1));
    stats[1].Unlock();
    EXPECT_EQ(story.DisplayName(1), "Boss B");
    EXPECT_TRUE(story.CanFight(1));
}

TEST_F(StoryChainTest, ALoopInTheChainEndsItWithAnErrorLine) {
    testing_support::ExpectErrors expect("leads back to");
    // The third level now points back to the second. The chain must stop there with three levels
    // instead of walking round for ever.
    levels[2].nextLevelData = &levels[1];
    StoryChain story(&levels[0], cast);
    EXPECT_EQ(story.Count(), 3);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("\"Boss C\" leads back to \"Boss B\""), std::string::npos) << lines[0];
}

TEST_F(StoryChainTest, ALevelWithoutABossIsLoggedAndStaysLocked) {
    testing_support::ExpectErrors expect("has no boss");
    // The boss is removed before the chain is built, because the error is expected from the
    // constructor, before any other call.
    levels[1].bossInst = nullptr;
    StoryChain story(&levels[0], cast);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("has no boss"), std::string::npos) << lines[0];
    EXPECT_FALSE(story.IsUnlocked(1));
    // The level still has the name Boss B, but a locked level does not show it.
    EXPECT_EQ(story.DisplayName(1), "????");
}

TEST_F(StoryChainTest, AStoredFlagOutsideZeroAndOneReadsAsUnsetWithOneWarning) {
    StoryChain story(&levels[0], cast);
    // Boss A is unlocked by default, yet a stored 7 must not fall back to that default: the level
    // reads as locked.
    eng::Settings::Instance().SetInt("A_isUnlocked", 7);
    EXPECT_FALSE(story.IsUnlocked(0));
    // The second read repeats the first to show that the warning is given once and not on each
    // read.
    EXPECT_FALSE(story.IsUnlocked(0));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("\"A_isUnlocked\" is 7"), std::string::npos) << lines[0];
}

TEST_F(StoryChainTest, FindsALevelByBossNameOrNumber) {
    StoryChain story(&levels[0], cast);
    struct Case {
        const char* what;
        int index;
    };
    // Numbers count from 1, so "1" is index 0 and "3" is index 2. "0" and "4" fall outside the
    // chain, and "2x" is refused because the whole text must be a number.
    for (Case c : {Case{"Boss B", 1}, Case{"1", 0}, Case{"3", 2}, Case{"0", -1}, Case{"4", -1},
                   Case{"2x", -1}, Case{"nobody", -1}})
        EXPECT_EQ(story.Find(c.what), c.index) << c.what;
}

TEST(StoryChainFile, ReadsLevelsAndNamesTheWrongLine) {
    std::string error;
    // The fields after the word level are boss, arena, icon, reward and name. A dash means no
    // reward, and the name takes the rest of the line, spaces included.
    auto lines = content::ReadStoryChain(
        "# comment\nlevel BossKid FirstArena icon - The Kid\nlevel BossFox A b Fox Fox\n", error);
    ASSERT_TRUE(lines) << error;
    ASSERT_EQ(lines->size(), 2u);
    EXPECT_EQ((*lines)[0].name, "The Kid");
    EXPECT_EQ((*lines)[0].reward, "");
    EXPECT_EQ((*lines)[1].reward, "Fox");
    // In turn: too few fields, a name missing after a blank line, a wrong first word, and a text
    // with no levels at all.
    for (const char* bad :
         {"level BossKid FirstArena\n", "\nlevel A B C D\n", "stage A B C D E\n", ""}) {
        EXPECT_FALSE(content::ReadStoryChain(bad, error)) << bad;
        EXPECT_FALSE(error.empty());
    }
    content::ReadStoryChain("\n\nlevel A B\n", error);
    EXPECT_NE(error.find("line 3"), std::string::npos) << error;
}

TEST(StoryChainFile, TheGamesChainHasNineLevelsEndingWithTheWizard) {
    const StoryChain& story = content::Story();
    ASSERT_EQ(story.Count(), 9);
    for (const BossLevelData* level : story.Levels()) {
        EXPECT_NE(level->bossInst, nullptr) << level->bossName;
        EXPECT_NE(level->levelInst, nullptr) << level->bossName;
        EXPECT_NE(level->backgroundSprite, nullptr) << level->bossName;
    }
    EXPECT_EQ(story.Levels().back()->bossName, "Wizzard");
    EXPECT_EQ(story.Levels().back()->nextLevelData, nullptr);
}

}  // namespace
}  // namespace cd
