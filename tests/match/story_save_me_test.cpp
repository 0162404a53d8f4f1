// Save me in a story match: when the person's fighter dies the offer comes only with the boss
// below 0.51 of its health and an advert ready, at most once per match; declining loses.
#include <gtest/gtest.h>

#include "content/arenas/arena_list.h"
#include "content/match_assets.h"
#include "core/level_data.h"
#include "match_test_fixture.h"
#include "perks/perk_base.h"

namespace cd::testing {
namespace {

class StorySaveMe : public MatchTest {
  protected:
    void SetUp() override {
        level.levelInst = content::Arenas().TemplateNamed("FirstArena");
        MatchSetup& m = content::TheMatchSetup();
        m.mode = GameMode::story;
        m.levelData = &level;
        Player::saveMeAdvert = {[this] { return advertReady; }, &saved, &notSaved};
        InEachScene(
            [this] { offerSub = Player::offerSaveMeEvent().Subscribe([this] { ++offers; }); });
        finishSub = m.matchFinishedEvent.Subscribe([this] { ++finished; });
        StartMatch();
    }
    void TearDown() override {
        offerSub.Reset();
        finishSub.Reset();
        Player::saveMeAdvert = {};
    }

    void StartMatch() {
        offers = finished = 0;
        Load("StoryGame");
    }

    // The person's fighter dies while the boss has `bossHealth01` of its health.
    void DieWithBossAt(float bossHealth01) {
        content::Values(Side::right).health01.value = bossHealth01;
        Press(eng::Key::X);
        Kill(Side::left);
    }

    BossLevelData level;
    bool advertReady = true;
    eng::Event<> saved, notSaved;
    int offers = 0, finished = 0;
    eng::Subscription offerSub, finishSub;
};

TEST_F(StorySaveMe, OfferedOnlyBelowHalfTheBossHealthWithAnAdvertReady) {
    struct Case {
        float bossHealth01;
        bool advertReady;
        bool offered;
    };
    for (Case c : {Case{0.6f, true, false}, Case{0.5f, false, false}, Case{0.5f, true, true}}) {
        StartMatch();
        advertReady = c.advertReady;
        DieWithBossAt(c.bossHealth01);
        EXPECT_EQ(offers, c.offered ? 1 : 0) << c.bossHealth01 << " ready " << c.advertReady;
        EXPECT_EQ(finished, c.offered ? 0 : 1) << c.bossHealth01 << " ready " << c.advertReady;
    }
}

TEST_F(StorySaveMe, AcceptedOfferRevivesOnceThenTheNextDeathLoses) {
    DieWithBossAt(0.5f);
    ASSERT_EQ(offers, 1);
    saved.Raise();
    EXPECT_EQ(finished, 0);
    Press(eng::Key::X);
    ASSERT_TRUE(PlayerOf(Side::left).currentFighter) << "the person spawns again";
    Kill(Side::left);
    EXPECT_EQ(offers, 1);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(content::TheMatchSetup().IsPlayerWon());
    EXPECT_EQ(Played("game over"), 1);
}

TEST_F(StorySaveMe, DeclinedOfferLosesTheMatch) {
    PerkAccuracy perk;
    content::Values(Side::left).perks.slots[0].Perk = &perk;
    DieWithBossAt(0.3f);
    ASSERT_EQ(offers, 1);
    notSaved.Raise();
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(content::TheMatchSetup().IsPlayerWon());
    EXPECT_EQ(content::Values(Side::left).perks.slots[0].Perk, nullptr);
    EXPECT_EQ(Played("game over"), 1);
    saved.Raise();  // a late outcome of the same advert changes nothing
    Press(eng::Key::X);
    EXPECT_FALSE(PlayerOf(Side::left).currentFighter);
}

}  // namespace
}  // namespace cd::testing
