// The result screen's double-coins advert with the game's own local advert service.
#include <gtest/gtest.h>

#include "content/match_assets.h"
#include "match/match_test_fixture.h"
#include "platform/graphics/ui/ui_button.h"
#include "services/local_rewarded_video.h"
#include "ui/game_over_screen.h"

namespace cd::testing {
namespace {

class ResultAdverts : public MatchTest {};

TEST_F(ResultAdverts, DoubleCoinsIsPressableOnceTheLocalAdvertHasLoaded) {
    Load("VsGame");
    int opens = 0;
    // Subscribed before the match is finished, so the screen's opening cannot be missed.
    eng::Subscription opened =
        scene().FindFirst<GameOverScreen>()->openedEvent.Subscribe([&] { ++opens; });
    content::TheMatchSetup().FinishVsMatch(Side::left);
    ASSERT_TRUE(StepUntil([&] { return opens > 0; }));
    // Waits by the service's own constant, so the test follows if the load time changes; the extra
    // 0.2 s keeps the check off the exact moment of loading.
    StepSeconds(LocalRewardedVideo::kLoadSeconds + 0.2f);
    eng::Entity* holder = scene().FindEntity("DoubleCoins");
    // Stops here on a missing holder, since the next line dereferences it.
    ASSERT_NE(holder, nullptr);
    EXPECT_TRUE(holder->FindChild("Button")->GetComponent<eng::UIButton>()->interactable);
}

}  // namespace
}  // namespace cd::testing
