// The perks a side lost, struck out on the real result screen 0.4 s after it opens.
#include <gtest/gtest.h>

#include "content/match_assets.h"
#include "content/perks/perk_list.h"
#include "match/match_test_fixture.h"
#include "perks/lost_perks_holder.h"
#include "platform/animation/animator.h"
#include "platform/graphics/ui/ui_image.h"
#include "ui/game_over_screen.h"

namespace cd::testing {
namespace {

class LostPerks : public MatchTest {
  protected:
    void SetUp() override {
        Load("VsGame");
        for (Side side : {Side::left, Side::right})
            content::Values(side).perks.slots[0].Perk = content::AllPerks()[0];
        screen = scene().FindFirst<GameOverScreen>();
        opened = screen->openedEvent.Subscribe([this] { ++opens; });
    }
    LostPerksHolder& Holder(Side side) {
        for (LostPerksHolder* h : scene().FindAll<LostPerksHolder>())
            if (h->side == side) return *h;
        throw std::runtime_error("no holder");
    }
    bool CrossedOut(Side side) { return Holder(side).animator->IsInState("Loose"); }

    GameOverScreen* screen = nullptr;
    int opens = 0;
    eng::Subscription opened;
};

TEST_F(LostPerks, TheLoserCrossesOutItsPerksFourTenthsAfterTheResultOpens) {
    content::TheMatchSetup().FinishVsMatch(Side::right);
    ASSERT_TRUE(StepUntil([this] { return opens > 0; }));
    EXPECT_EQ(Holder(Side::left).icons[0]->sprite, content::AllPerks()[0]->icon);
    StepSeconds(0.3f);
    EXPECT_FALSE(CrossedOut(Side::left));
    StepSeconds(0.2f);
    EXPECT_TRUE(CrossedOut(Side::left));
    EXPECT_FALSE(CrossedOut(Side::right)) << "the winner keeps its perks";
    EXPECT_FALSE(Holder(Side::right).contentTr->activeSelf()) << "and shows no loss";
    StepSeconds(0.5f);
    EXPECT_EQ(Played("lose perk"), 1) << "as the cross lands";
}

// A story boss has no perks: a holder of the right side never reacts, whatever its cache still
// holds from an earlier versus match.
TEST_F(LostPerks, InAStoryMatchOnlyThePersonsSideLoses) {
    content::Values(Side::right).perks.cache[0].Perk = content::AllPerks()[1];
    MatchSetup& setup = content::TheMatchSetup();
    setup.mode = GameMode::story;
    setup.FinishStoryMatch(false);
    ASSERT_TRUE(StepUntil([this] { return opens > 0; }));
    StepSeconds(1);
    EXPECT_TRUE(CrossedOut(Side::left));
    EXPECT_FALSE(CrossedOut(Side::right));
}

}  // namespace
}  // namespace cd::testing
