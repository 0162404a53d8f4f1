// The match description's finishing operations and scene names, on their own.
#include "core/match_setup.h"

#include <gtest/gtest.h>

#include "perks/perk_base.h"
#include "perks/perk_slot_data.h"

namespace cd {
namespace {

class MatchSetupTest : public ::testing::Test {
  protected:
    MatchSetupTest() {
        PerkSlotData* slots[] = {&s[0], &s[1], &s[2], &s[3], &s[4], &s[5]};
        PerkSlotData* caches[] = {&c[0], &c[1], &c[2], &c[3], &c[4], &c[5]};
        m.slotDataLeft1 = slots[0], m.slotDataLeft2 = slots[1], m.slotDataLeft3 = slots[2];
        m.slotDataRight1 = slots[3], m.slotDataRight2 = slots[4], m.slotDataRight3 = slots[5];
        m.cacheSlotDataLeft1 = caches[0], m.cacheSlotDataLeft2 = caches[1],
        m.cacheSlotDataLeft3 = caches[2];
        m.cacheSlotDataRight1 = caches[3], m.cacheSlotDataRight2 = caches[4],
        m.cacheSlotDataRight3 = caches[5];
        for (int i = 0; i < 6; ++i) s[i].Perk = &perks[i];
        sub = m.matchFinishedEvent.Subscribe([this] { ++finished; });
    }
    ~MatchSetupTest() override { sub.Reset(); }

    MatchSetup m;
    PerkAccuracy perks[6];
    PerkSlotData s[6], c[6];
    int finished = 0;
    eng::Subscription sub;
};

TEST_F(MatchSetupTest, SceneNameFollowsTheMode) {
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
        for (int i = 0; i < 6; ++i) s[i].Perk = &perks[i], c[i].Perk = nullptr;
        m.FinishVsMatch(winner);
        EXPECT_EQ(m.VsWinner(), winner);
        for (int i = 0; i < 6; ++i) {
            const bool loserSlot = (i < 3) == (winner == Side::right);
            EXPECT_EQ(c[i].Perk, &perks[i]) << "cache " << i;
            EXPECT_EQ(s[i].Perk, loserSlot ? nullptr : &perks[i]) << "slot " << i;
        }
    }
    EXPECT_EQ(finished, 2);
}

TEST_F(MatchSetupTest, StoryTouchesOnlyThePersonsSide) {
    PerkAccuracy old;
    for (int i = 3; i < 6; ++i) c[i].Perk = &old;

    m.FinishStoryMatch(true);
    EXPECT_TRUE(m.IsPlayerWon());
    for (int i = 0; i < 3; ++i) EXPECT_EQ(s[i].Perk, &perks[i]);

    m.FinishStoryMatch(false);
    EXPECT_FALSE(m.IsPlayerWon());
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(s[i].Perk, nullptr);
        EXPECT_EQ(c[i].Perk, &perks[i]);
    }
    for (int i = 3; i < 6; ++i) {
        EXPECT_EQ(s[i].Perk, &perks[i]);  // the boss side keeps its slots
        EXPECT_EQ(c[i].Perk, &old);       // and its cache is left as it was
    }
    EXPECT_EQ(finished, 2);
}

}  // namespace
}  // namespace cd
