// The rating prompt over the title: offered only after a win on the chosen story level, its
// four reports, and the store page.
#include "content/screens/rate_prompt.h"

#include <gtest/gtest.h>

#include "content/bosses/story_levels.h"
#include "core/match_setup.h"
#include "menu_fixture.h"

namespace {

class RatePromptTest : public MenuTest {
  protected:
    // The menu as it opens after a match of `mode` on `level`.
    void LoadAfter(cd::GameMode mode, bool won, const cd::BossLevelData* level) {
        cd::MatchSetup& setup = cd::content::TheMatchSetup();
        setup.mode = mode;
        setup.isPlayerWon = won;
        setup.levelData = level;
        setup.hadPreviousGame = true;
        Load("MainMenu");
    }
    std::vector<std::string> Reports() const {
        std::vector<std::string> names;
        for (const auto& r : analytics.reports())
            if (r.name.starts_with("rategame_")) names.push_back(r.name);
        return names;
    }
    const cd::BossLevelData* chosen = cd::content::RatePromptLevel();
};

TEST_F(RatePromptTest, OfferedOnlyAfterAWinOnTheChosenLevel) {
    ASSERT_NE(chosen, nullptr);
    ASSERT_NE(chosen, cd::content::FirstStoryLevel());
    struct Case {
        const char* name;
        cd::GameMode mode;
        bool won;
        const cd::BossLevelData* level;
        bool offered;
    };
    for (const Case& c : {Case{"won the chosen level", cd::GameMode::story, true, chosen, true},
                          Case{"lost it", cd::GameMode::story, false, chosen, false},
                          Case{"won another level", cd::GameMode::story, true,
                               cd::content::FirstStoryLevel(), false},
                          Case{"a versus match", cd::GameMode::vs, true, chosen, false}}) {
        SCOPED_TRACE(c.name);
        analytics.Clear();
        LoadAfter(c.mode, c.won, c.level);
        EXPECT_EQ(Shown("RatePrompt"), c.offered);
        EXPECT_EQ(Reports(), c.offered ? std::vector<std::string>{"rategame_offer_rate"}
                                       : std::vector<std::string>{});
    }
}

TEST_F(RatePromptTest, EachAnswerIsReportedAndClosesThePrompt) {
    for (const char* button : {"ThumbDown", "Close"}) {
        SCOPED_TRACE(button);
        analytics.Clear();
        LoadAfter(cd::GameMode::story, true, chosen);
        Click("RatePrompt", button);
        Step(30);
        EXPECT_FALSE(Shown("RatePrompt"));
        EXPECT_EQ(Reports(),
                  (std::vector<std::string>{"rategame_offer_rate", button == std::string("Close")
                                                                       ? "rategame_close"
                                                                       : "rategame_thumb_down"}));
    }

    // Thumbs up opens the store page; with no browser the prompt stays and says so.
    analytics.Clear();
    LoadAfter(cd::GameMode::story, true, chosen);
    Click("RatePrompt", "ThumbUp");
    Step(30);
    EXPECT_TRUE(Shown("RatePrompt"));
    EXPECT_TRUE(scene().FindEntity("RatePrompt")->FindChild("PageNotice")->activeSelf());
    Click("RatePrompt", "Close");
    Step(30);
    EXPECT_FALSE(Shown("RatePrompt"));
    EXPECT_EQ(Reports(), (std::vector<std::string>{"rategame_offer_rate", "rategame_thumb_up",
                                                   "rategame_close"}));
}

TEST_F(RatePromptTest, AMatchLeftFromThePauseForgetsAnEarlierWin) {
    cd::MatchSetup& setup = cd::content::TheMatchSetup();
    setup.mode = cd::GameMode::story;
    setup.levelData = chosen;
    setup.isPlayerWon = true;  // the win of an earlier match
    Load("StoryGame");
    Load("MainMenu");  // as the pause's quit does
    EXPECT_FALSE(Shown("RatePrompt"));
    EXPECT_TRUE(Reports().empty());
}

}  // namespace
