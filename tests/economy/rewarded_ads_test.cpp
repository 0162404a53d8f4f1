// The rewarded-advert buttons and rewards on their own, with an advertising service the test
// drives; and the one service per process.
#include <gtest/gtest.h>

#include <functional>

#include "core/coins_bank.h"
#include "core/variables.h"
#include "platform/graphics/ui/ui_button.h"
#include "platform/graphics/ui/ui_label.h"
#include "platform/settings.h"
#include "services/ads_initializator.h"
#include "services/coins_rewarded_ad.h"
#include "services/rewarded_ads_button.h"
#include "support/harness.h"
#include "testing/fake_ads.h"

namespace cd {
namespace {

// The test plays the service's part: SetReady makes adverts available and Finish delivers an
// outcome. Build makes a bank and a double-coins advert that share the variable `won`, through
// which the advert learns what the match earned.
class RewardedAds : public testing_support::Harness {
  protected:
    // A new, empty scene: what the last one made is gone, but for what survives loads.
    void LoadAnotherScene() {
        // A function-local static is initialised once per process, so the scene is registered a
        // single time however many tests and cases load it.
        static const bool registered = [] {
            eng::Runtime::RegisterScene("RewardedAdsTest", [](eng::Scene&) {});
            return true;
        }();
        (void)registered;
        runtime().LoadSceneNow("RewardedAdsTest");
    }
    // A bank holding `matchCoins` won in this match, and the double-coins advert.
    void Build(float matchCoins) {
        scene().Instantiate(
            [&](eng::Entity& e) {
                // The references are set while the entity is being made, so the bank has them by
                // the following Step.
                bank = &e.AddComponent<CoinsBank>();
                bank->coinsAmountRef = &coins;
                bank->coinsMultiplierRef = &multiplier;
                bank->matchCoinsAmountRef = &won;
            },
            "CoinsBank");
        Step();
        // Earned through the bank, which fills `won`; the advert later pays that amount again.
        bank->Earn(matchCoins);
        double_ = &AddAdvert<DoubleCoinsRewardedAd>("DoubleCoins");
        double_->matchCoinsAmountRef = &won;
        Step();
    }
    // Makes a holder with a child button and puts the advert button and the reward on the holder.
    // `more` runs inside the same callback, for fields the reward needs from the beginning. The
    // returned reference is good until its scene is unloaded.
    template <class Reward>
    Reward& AddAdvert(const char* name, std::function<void(Reward&, eng::Entity&)> more = {}) {
        Reward* made = nullptr;
        scene().Instantiate(
            [&](eng::Entity& holder) {
                eng::Entity& button = holder.AddChild("Button");
                button.AddComponent<eng::UIButton>();
                holder.AddComponent<RewardedAdsButton>();
                made = &holder.AddComponent<Reward>();
                made->adButton = &button;
                if (more) more(*made, holder);
            },
            name);
        return *made;
    }
    // Calls the handler directly, so the button's interactable state plays no part in the press.
    static void Press(CoinsRewardedAd& ad) {
        ad.GetComponent<RewardedAdsButton>()->ON_BUTTON_CLICK();
    }

    FakeAds ads;
    // Members of the fixture and not of a scene, so the pointers the bank and the adverts keep
    // stay valid through scene loads.
    FloatVariable coins, multiplier, won;
    CoinsBank* bank = nullptr;
    DoubleCoinsRewardedAd* double_ = nullptr;
};

TEST_F(RewardedAds, DoubleCoinsPaysTheMatchAgainOrTwoForASkipAndThenHides) {
    struct Case {
        ShowResult result;
        double gained;
    };
    // With 7 coins won, a skip pays the flat 2, a finished advert pays the 7 once more and a
    // failed one pays nothing. The button hides after all three.
    for (Case c : {Case{ShowResult::Skipped, 2}, Case{ShowResult::Finished, 7},
                   Case{ShowResult::Failed, 0}}) {
        // Removes the last case's bank and advert, so each outcome meets a single button.
        LoadAnotherScene();
        ads.SetReady();
        Build(7);
        // Read after Build, which has already earned the 7, so the difference holds the advert's
        // payment alone.
        const double before = CoinsBank::StoredAmount();
        Press(*double_);
        ads.Finish(c.result);
        EXPECT_EQ(CoinsBank::StoredAmount() - before, c.gained) << ToString(c.result);
        EXPECT_FALSE(double_->adButton->activeSelf()) << ToString(c.result);
    }
}

// Every button hears every advert's outcome from the service; only the one that started it
// acts on it, so a skip pays once.
TEST_F(RewardedAds, OnlyTheButtonThatStartedTheAdvertActsOnIt) {
    ads.SetReady();
    Build(5);
    auto& gift = AddAdvert<PerkShopCoinsRewardedAd>(
        "FreeCoins", [](PerkShopCoinsRewardedAd& g, eng::Entity& holder) {
            // The label is attached inside the callback because the text is already written when
            // AddAdvert returns, as the check before the next Step shows.
            g.amountText = &holder.AddChild("Gift").AddComponent<eng::UILabel>();
        });
    EXPECT_EQ(gift.amountText->text, "<sprite=4> <sprite=2> +20 <sprite=1>");
    Step();
    const double before = CoinsBank::StoredAmount();
    Press(*double_);
    ads.Finish(ShowResult::Skipped);
    // Exactly the one skip reward; had the gift acted too, its payment would show here.
    EXPECT_EQ(CoinsBank::StoredAmount() - before, 2);
    EXPECT_TRUE(gift.adButton->activeSelf()) << "the shop's offer is still there";
}

TEST_F(RewardedAds, AButtonIsPressableOnceItsPlacementIsReady) {
    Build(0);
    auto* button = double_->adButton->GetComponent<eng::UIButton>();
    EXPECT_FALSE(button->interactable);
    // No Step follows: the button answers the service's news at once and does not wait for an
    // update.
    ads.SetReady();
    EXPECT_TRUE(button->interactable);
}

TEST_F(RewardedAds, ASecondInitializatorDestroysItselfAndTheServiceStartsOnce) {
    auto make = [&] {
        eng::Entity* e = &scene().Instantiate(
            [](eng::Entity& x) { x.AddComponent<AdsInitializator>(); }, "Adverts");
        // The steps let the new component start and, if it is the second, let its destruction take
        // effect.
        Step(2);
        return e;
    };
    eng::Entity* first = make();
    // The first initializator survives this load, so the one made next meets an instance already
    // in place.
    LoadAnotherScene();  // a later scene makes one of its own
    Step();
    make();
    Step();
    ASSERT_EQ(scene().FindAll<AdsInitializator>().size(), 1u);
    EXPECT_EQ(AdsInitializator::inst()->entity().name, first->name);
    EXPECT_EQ(ads.initializations, 1);
}

}  // namespace
}  // namespace cd
