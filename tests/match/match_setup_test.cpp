// The match description's finishing operations and scene names, on their own.
#include "core/match_setup.h"

#include <gtest/gtest.h>

#include "perks/perk_base.h"
#include "perks/side_perk_slots.h"

namespace cd {
namespace {

// Exercises the match description by itself, with no scene loaded. The fixture hands it two sides
// of perk slots, fills the six slots with six different perks and counts every raise of the finish
// event. The tests then set a mode or flag, or call a finishing operation, and read back the
// slots, the cache and the winner.
class MatchSetupTest : public ::testing::Test {
  protected:
    MatchSetupTest() {
        m.perkSlots = {&sides[0], &sides[1]};
        for (int i = 0; i < 6; ++i) S(i).Perk = &perks[i];
        sub = m.matchFinishedEvent.Subscribe([this] { ++finished; });
    }

    // The six slots and six cache slots in order: left 1-3, then right 1-3.
    PerkSlotData& S(int i) { return sides[i / 3].slots[i % 3]; }
    // Index 4 gives side 4 / 3 = 1 and slot 4 % 3 = 1, the right side's second slot.
    PerkSlotData& C(int i) { return sides[i / 3].cache[i % 3]; }

    MatchSetup m;
    PerkAccuracy perks[6];
    SidePerkSlots sides[2];
    int finished = 0;
    // Declared after the setup and the counter, so it is destroyed first and no callback outlives
    // them.
    eng::Subscription sub;
};

TEST_F(MatchSetupTest, SceneNameFollowsTheMode) {
    // The cast value 7 is none of the named modes here and must fall back to the menu.
    const std::pair<GameMode, const char*> cases[] = {
        {GameMode::story, "StoryGame"},
        {GameMode::vs, "VsGame"},
        {GameMode::coop, "CoopGame"},
        {static_cast<GameMode>(7), "MainMenu"},
    };
    for (auto [mode, name] : cases) {
        m.mode = mode;
        EXPECT_EQ(m.SceneName(), name);
    }
}

TEST_F(MatchSetupTest, CanFightNeedsBothSides) {
    EXPECT_FALSE(m.CanFight());
    m.leftCanFight = true;
    EXPECT_FALSE(m.CanFight());
    m.rightCanFight = true;
    EXPECT_TRUE(m.CanFight());
}

TEST_F(MatchSetupTest, VsLoserLosesEveryPerkAndTheCacheKeepsAllSix) {
    for (Side winner : {Side::left, Side::right}) {
        // The first pass emptied a side and filled the cache, so both are reset or the second pass
        // would prove nothing.
        for (int i = 0; i < 6; ++i) S(i).Perk = &perks[i], C(i).Perk = nullptr;
        m.FinishVsMatch(winner);
        EXPECT_EQ(m.VsWinner(), winner);
        for (int i = 0; i < 6; ++i) {
            // With the right side winning, slots 0-2 satisfy this; with the left winning, 3-5 do.
            const bool loserSlot = (i < 3) == (winner == Side::right);
            EXPECT_EQ(C(i).Perk, &perks[i]) << "cache " << i;
            EXPECT_EQ(S(i).Perk, loserSlot ? nullptr : &perks[i]) << "slot " << i;
        }
    }
    EXPECT_EQ(finished, 2);
}

TEST_F(MatchSetupTest, StoryTouchesOnlyThePersonsSide) {
    // A perk that sits in no slot, so a cache entry overwritten by mistake shows at once.
    PerkAccuracy old;
    for (int i = 3; i < 6; ++i) C(i).Perk = &old;

    m.FinishStoryMatch(true);
    EXPECT_TRUE(m.IsPlayerWon());
    for (int i = 0; i < 3; ++i) EXPECT_EQ(S(i).Perk, &perks[i]);

    m.FinishStoryMatch(false);
    EXPECT_FALSE(m.IsPlayerWon());
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(S(i).Perk, nullptr);
        EXPECT_EQ(C(i).Perk, &perks[i]);
    }
    for (int i = 3; i < 6; ++i) {
        EXPECT_EQ(S(i).Perk, &perks[i]);  // the boss side keeps its slots
        EXPECT_EQ(C(i).Perk, &old);       // and its cache is left as it was
    }
    EXPECT_EQ(finished, 2);
}

}  // namespace
}  // namespace cd
