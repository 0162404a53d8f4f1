// The desktop's own advertising service: a short load, the card with its countdown and skip
// button, what it tells its listeners, and the failures a setting forces.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/scenes.h"
#include "content/screens/advert_card.h"
#include "platform/graphics/ui/ui_button.h"
#include "platform/graphics/ui/ui_focus.h"
#include "platform/settings.h"
#include "platform/stored_keys.h"
#include "platform/time.h"
#include "services/advert_card.h"
#include "services/local_rewarded_video.h"
#include "services/rewarded_ads_button.h"
#include "support/harness.h"

namespace cd {
namespace {

// Writes down what the service tells it, one word a call.
struct Listener : IAdsListener {
    void OnAdsReady(std::string_view) override { heard.push_back("ready"); }
    void OnAdsDidFinish(std::string_view, ShowResult r) override {
        heard.emplace_back(ToString(r));
    }
    void OnAdsDidError(std::string_view) override { heard.push_back("error"); }
    void OnAdsDidStart(std::string_view) override { heard.push_back("started"); }
    std::vector<std::string> heard;
};

class LocalAds : public testing_support::Harness {
  protected:
    LocalAds() {
        RegisterContent();
        scene().Instantiate(
            [this](eng::Entity& e) {
                // The build function runs within Instantiate, so ads is set before it is used
                // below.
                ads = &e.AddComponent<LocalRewardedVideo>();
                ads->cardInst = &content::AdvertCardTemplate();
            },
            "Adverts");
        // The listener joins before Initialize, so the first "ready" is heard; the wait then
        // outlasts the load, and tests start with an advert available.
        ads->AddListener(listener);
        ads->Initialize("1234567", true);
        StepSeconds(LocalRewardedVideo::kLoadSeconds + 0.1f);
    }
    // The service keeps a reference to the listener, a member of this fixture, so it is withdrawn
    // before that member is destroyed.
    ~LocalAds() override { ads->RemoveListener(listener); }

    void Show() {
        ads->Show(RewardedAdsButton::myPlacementId);
        Step();
    }
    AdvertCard* Card() { return scene().FindFirst<AdvertCard>(); }
    static constexpr const char* kPlacement = RewardedAdsButton::myPlacementId;

    LocalRewardedVideo* ads = nullptr;
    Listener listener;
};

TEST_F(LocalAds, TheCardPlaysFiveSecondsAndLoadsAgain) {
    ASSERT_EQ(listener.heard, std::vector<std::string>{"ready"});
    EXPECT_TRUE(Ads::Service() == ads);
    Show();
    ASSERT_NE(Card(), nullptr);
    EXPECT_FALSE(ads->IsReady(kPlacement)) << "one advert at a time";
    // This refused call adds an "error" to the list, which is popped below so that the final
    // comparison shows the first advert's words alone.
    ads->Show(kPlacement);
    EXPECT_NE(Card(), nullptr) << "a second show fails and leaves the first playing";
    listener.heard.pop_back();  // its error
    // The checks fall at about 1.5 s, 2.5 s and 5.5 s after the start: before the skip is allowed,
    // after it, and after the five seconds are over.
    StepSeconds(1.5f);
    EXPECT_FALSE(Card()->skipButton->entity().activeSelf()) << "no skip in the first two seconds";
    StepSeconds(1);
    EXPECT_TRUE(Card()->skipButton->entity().activeSelf());
    StepSeconds(3);
    EXPECT_EQ(Card(), nullptr);
    EXPECT_EQ(listener.heard, (std::vector<std::string>{"ready", "started", "finished"}));
    // Loading starts anew once the card has closed, so a second full load time must pass before
    // the service is ready.
    StepSeconds(LocalRewardedVideo::kLoadSeconds + 0.1f);
    EXPECT_TRUE(ads->IsReady(kPlacement));
}

TEST_F(LocalAds, TheSkipButtonOrBackEndsItSkippedAfterTwoSeconds) {
    for (bool back : {false, true}) {
        // The second round needs this wait, because the first round's advert was used up and
        // another has to load.
        StepSeconds(LocalRewardedVideo::kLoadSeconds + 0.1f);
        Show();
        StepSeconds(1);
        // About one second in, Back must be ignored. A further 1.5 s passes the two-second mark,
        // and then Back and the button end the advert with the same "skipped".
        eng::UIFocus::Back();
        Step();
        ASSERT_NE(Card(), nullptr) << "Back before the skip is allowed does nothing";
        StepSeconds(1.5f);
        if (back)
            eng::UIFocus::Back();
        else
            Card()->skipButton->Click();
        Step();
        EXPECT_EQ(Card(), nullptr) << back;
        EXPECT_EQ(listener.heard.back(), "skipped") << back;
    }
}

// A player or a test forces the failures through the stored setting.
TEST_F(LocalAds, AForcedFailureReportsAnError) {
    struct Case {
        int setting;
        std::vector<std::string> heard;
    };
    // Setting 1 fails before the advert starts, so "started" is not heard; setting 2 lets it start
    // and then breaks it off.
    for (const Case& c : {Case{1, {"error"}}, Case{2, {"started", "error"}}}) {
        eng::Settings::Instance().SetInt(stored::kAdsForcedFailure, c.setting);
        StepSeconds(LocalRewardedVideo::kLoadSeconds + 0.1f);
        // The forced failure does not stop the load: the service still says it is ready, and the
        // error comes from showing.
        ASSERT_TRUE(ads->IsReady(kPlacement)) << c.setting;
        // Drops the "ready" words from loading, so what remains comes from this show.
        listener.heard.clear();
        Show();
        StepSeconds(LocalRewardedVideo::kErrorAfterSeconds + 0.2f);  // not yet loaded again
        EXPECT_EQ(listener.heard, c.heard) << c.setting;
        EXPECT_EQ(Card(), nullptr) << c.setting;
    }
}

}  // namespace
}  // namespace cd
