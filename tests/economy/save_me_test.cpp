// Save me in the real story scene, with an advertising service the test drives: the window,
// its countdown, the advert, paying with coins, and what the Player does meanwhile.
#include <gtest/gtest.h>

#include "content/arenas/arena_list.h"
#include "content/match_assets.h"
#include "core/coins_bank.h"
#include "core/level_data.h"
#include "match/match_test_fixture.h"
#include "platform/graphics/ui/ui_button.h"
#include "platform/graphics/ui/ui_label.h"
#include "platform/settings.h"
#include "services/rewarded_ad_timer.h"
#include "services/save_me_offer.h"
#include "testing/analytics_recorder.h"
#include "testing/fake_ads.h"
#include "testing/tap_widget.h"

namespace cd::testing {
namespace {

// SetUp prepares a story match and loads the scene; DieForTheOffer then brings up the window. Each
// test answers the offer by waiting, paying or watching, and reads the result from two counters:
// `notSaved` for an offer that ended without a save, `finished` for the match being over.
class SaveMe : public MatchTest {
  protected:
    void SetUp() override {
        level.levelInst = content::Arenas().TemplateNamed("FirstArena");
        MatchSetup& m = content::TheMatchSetup();
        m.mode = GameMode::story;
        m.levelData = &level;
        // Set before the scene loads, so an advert is on hand when the offer opens.
        ads.ready = true;
        finishSub = m.matchFinishedEvent.Subscribe([this] { ++finished; });
        // The offer is looked up again for each scene, so its subscription has to be renewed with
        // every load. The match set-up's subscription above is taken once and serves all loads.
        InEachScene([this] {
            notSavedSub = SaveMeOffer::Instance().notSavedEvent.Subscribe([this] { ++notSaved; });
        });
        // Comes last, as the scene is to find the mode, the level and the subscriptions in place.
        Load("StoryGame");
    }

    void SetCoins(double coins) {
        eng::Settings::Instance().SetDouble(stored::kCoinsAmount, coins);
    }

    // The person's fighter dies with the boss below half its health: the offer opens.
    void DieForTheOffer() {
        // 0.3 is under the half that the offer requires.
        content::Values(Side::right).health01.value = 0.3f;
        // Spawns the fighter, so that there is one to kill.
        Press(eng::Key::X);
        Kill(Side::left);
        Step(20);  // the window opens
    }
    eng::Entity& Widget(const char* name) {
        return *scene().FindEntity("SaveMeScreen")->FindChild(name);
    }
    eng::Entity& Button(const char* holder) { return *Widget(holder).FindChild("Button"); }
    // Looks at the Content child: the screen's own entity has to be found whether the window is
    // shown or not.
    bool WindowShown() {
        return scene().FindEntity("SaveMeScreen")->FindChild("Content")->activeSelf();
    }

    FakeAds ads;
    AnalyticsRecorder analytics;
    BossLevelData level;
    int finished = 0, notSaved = 0;
    eng::Subscription finishSub, notSavedSub;
};

TEST_F(SaveMe, TheCountdownEndsAnUnansweredOfferOnceAfterTwoSeconds) {
    DieForTheOffer();
    ASSERT_TRUE(WindowShown());
    // The checks stand on both sides of the two seconds: at 1.5 s the offer is still open, and at
    // 2.5 s it has ended.
    StepSeconds(1.5f);
    EXPECT_EQ(notSaved, 0);
    StepSeconds(1.0f);
    EXPECT_EQ(notSaved, 1) << "two components hear the countdown; the offer ends once";
    EXPECT_EQ(finished, 1);
    // Long enough for a second countdown to run out, had one been started.
    StepSeconds(3);
    EXPECT_EQ(notSaved, 1);
    EXPECT_FALSE(WindowShown());
}

TEST_F(SaveMe, NoSpawnWhileTheOfferIsOpenOnlyOnceItIsAccepted) {
    // Exactly the price, so paying brings the balance to 0.
    SetCoins(10);
    DieForTheOffer();
    // The same key that spawns a fighter in DieForTheOffer does nothing while the offer waits, and
    // works again below once it is paid.
    Press(eng::Key::X);
    EXPECT_FALSE(PlayerOf(Side::left).currentFighter) << "the spawn key is no free save";
    TapWidget(Button("PayCoins"));
    Step();
    EXPECT_EQ(CoinsBank::StoredAmount(), 0);
    Press(eng::Key::X);
    EXPECT_TRUE(PlayerOf(Side::left).currentFighter);
    // Longer than the two-second countdown, which would have ended the match by now if it were
    // still running.
    StepSeconds(3);
    EXPECT_EQ(notSaved, 0) << "paying stops the countdown";
    EXPECT_EQ(finished, 0);
    EXPECT_EQ(analytics.Named("saveme_coins").size(), 1u);
}

TEST_F(SaveMe, ThePayButtonShowsThePriceAndIsOffWithoutTheCoins) {
    // One coin below the price of 10, the nearest balance that must switch the button off.
    SetCoins(9);
    DieForTheOffer();
    auto* pay = Button("PayCoins").GetComponent<eng::UIButton>();
    EXPECT_FALSE(pay->interactable);
    EXPECT_EQ(Button("PayCoins").GetComponentInChildren<eng::UILabel>()->text,
              "10<sprite=1> <sprite=2><size=120%><sprite=0></size>");
}

// An advert started stops the countdown for good; its outcome decides, and the reports come
// in order: the click, the advert's start, its end with the result.
TEST_F(SaveMe, TheAdvertDecidesAndIsReportedInOrder) {
    struct Case {
        const char* how;
        std::function<void(FakeAds&)> end;
        bool saved;
    };
    const Case cases[] = {
        {"finished", [](FakeAds& a) { a.Finish(ShowResult::Finished); }, true},
        {"skipped", [](FakeAds& a) { a.Finish(ShowResult::Skipped); }, false},
        {"error after the start", [](FakeAds& a) { a.Error("lost the stream"); }, false},
    };
    for (const Case& c : cases) {
        Load("StoryGame");
        // The counters belong to the fixture and run on over scene loads, so they start from zero
        // for each case.
        finished = notSaved = 0;
        // The recorder is not emptied between cases; this marks where the case's own reports
        // begin.
        const std::size_t reportsBefore = analytics.reports().size();
        DieForTheOffer();
        TapWidget(Button("WatchAd"));
        Step();
        ASSERT_EQ(ads.shows > 0, true) << c.how;
        // Outlasts the two seconds, so an unanswered offer would have ended here.
        StepSeconds(3);
        EXPECT_EQ(notSaved, 0) << c.how << ": the countdown stopped at the advert's start";
        c.end(ads);
        Step();
        // An unsaved fighter ends the match once and ends the offer once; a finished advert does
        // neither.
        EXPECT_EQ(finished, c.saved ? 0 : 1) << c.how;
        EXPECT_EQ(notSaved, c.saved ? 0 : 1) << c.how;
        // Gathers this case's reports without game_over, which belongs to the end of the match and
        // not to the advert's sequence.
        std::vector<std::string> names;
        for (std::size_t i = reportsBefore; i < analytics.reports().size(); ++i)
            if (analytics.reports()[i].name != "game_over")
                names.push_back(analytics.reports()[i].name);
        // Must stop the test when reports are missing, because the next lines index the first
        // three.
        ASSERT_GE(names.size(), 3u) << c.how;
        EXPECT_EQ(names[0], "saveme_ad") << c.how;
        EXPECT_EQ(names[1], ToString(StandardEvent::AdStart)) << c.how;
        EXPECT_EQ(names[2], ToString(StandardEvent::AdComplete)) << c.how;
        // The last one recorded is this case's own, since earlier cases left theirs in the same
        // recorder.
        const auto complete = analytics.Named(ToString(StandardEvent::AdComplete)).back();
        // An error after the start is reported as "failed". `how` is compared as a std::string so
        // that the text counts and not the pointer.
        EXPECT_EQ(std::get<std::string>(complete.params.at("result")),
                  c.saved ? "finished" : (c.how == std::string("skipped") ? "skipped" : "failed"))
            << c.how;
    }
}

}  // namespace
}  // namespace cd::testing
