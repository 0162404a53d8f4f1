// The story result screen: "You won!" or "You lost"; a victory that unlocks a fighter shows it
// on its panel, and a victory leaves only the main-menu button, centred.
#include <gtest/gtest.h>

#include <string>

#include "content/art/art.h"
#include "content/bosses/story_levels.h"
#include "content/fighters/roster.h"
#include "content/match_assets.h"
#include "content/scenes.h"
#include "content/screens/game_over.h"
#include "core/match_setup.h"
#include "platform/animation/animator.h"
#include "platform/graphics/ui/ui_button.h"
#include "platform/graphics/ui/ui_focus.h"
#include "platform/graphics/ui/ui_image.h"
#include "platform/graphics/ui/ui_label.h"
#include "platform/graphics/ui/ui_rect.h"
#include "result_screen_fixture.h"
#include "support/harness.h"
#include "ui/game_over_screen_story.h"

namespace {

// One row of the table at the end. The name becomes the test's suffix, so gtest needs it unique
// and made of letters and digits, without spaces.
struct Outcome {
    const char* name;
    const char* boss;  // the level's boss name
    bool won;
    const char* title;
    const char* unlocked;  // the fighter the panel shows, or nullptr for no panel
};

class StoryResult : public testing_support::Harness, public testing::WithParamInterface<Outcome> {
  protected:
    // The outcome is written into setup before the screen is created, and the level is looked up
    // by its boss's name. The last call points the screen at this setup, so raising its
    // matchFinishedEvent reaches the screen.
    StoryResult() {
        cd::RegisterContent();
        const cd::StoryChain& story = cd::content::Story();
        setup.mode = cd::GameMode::story;
        setup.levelData = story.Levels()[story.Find(GetParam().boss)];
        setup.isPlayerWon = GetParam().won;
        root = &scene().Instantiate(cd::content::StoryGameOverTemplate());
        screen = root->GetComponent<cd::GameOverScreenStory>();
        testing_support::ListenToTestMatch(scene(), *screen, setup);
    }
    // The result is not checked for null, so the name must be that of a child in the template.
    eng::Entity& Find(const char* name) { return *root->FindChild(name); }
    eng::Entity& UnlockedPanel() { return *Find("FighterUnlocked").FindChild("Panel"); }

    cd::MatchSetup setup;
    eng::Entity* root;
    cd::GameOverScreenStory* screen;
};

TEST_P(StoryResult, ShowsTheOutcomeThePanelAndTheButtonsThatFitIt) {
    const Outcome& o = GetParam();
    Step();
    EXPECT_FALSE(screen->contentTr->activeSelf());
    setup.matchFinishedEvent.Raise();
    // Time for the finale's slow motion to run out; the frames after it let the screen come up.
    StepSeconds(1.2f);
    Step(30);
    ASSERT_TRUE(screen->contentTr->activeSelf());
    EXPECT_EQ(screen->titleText->text, o.title);
    EXPECT_EQ(Find("Replay").activeSelf(), !o.won);
    // Compares two truths: x must be 0 after a victory and must not be 0 after a defeat, where
    // Replay is shown as well.
    EXPECT_EQ(screen->mainMenuButton->anchoredPosition.x == 0, o.won);
    EXPECT_EQ(UnlockedPanel().ActiveInHierarchy(), o.unlocked != nullptr)
        << "the panel of the fighter unlocked";
    // Only the first row gets here, with "Fox"; for the other two the panel has just been checked
    // to be hidden.
    if (o.unlocked) {
        EXPECT_EQ(screen->unlockedPortrait->sprite,
                  cd::Art::Sprite(cd::content::Roster().Find(o.unlocked)->portrait));
        EXPECT_EQ(eng::UIFocus::Current()->entity().name, "Collect") << "the panel takes the focus";
        // Raises the button's event directly, with no pointer involved.
        Find("Collect").GetComponent<eng::UIButton>()->clickEvent.Raise();
        Step(30);
        EXPECT_FALSE(UnlockedPanel().ActiveInHierarchy()) << "collected";
    }
    // Holds for all rows: after a reward the focus must have moved on from Collect, which is gone
    // with its panel.
    EXPECT_EQ(eng::UIFocus::Current()->entity().name, o.won ? "MainMenu" : "Replay");
}

INSTANTIATE_TEST_SUITE_P(Outcomes, StoryResult,
                         testing::Values(Outcome{"wonWithAReward", "Fox", true, "You won!", "Fox"},
                                         Outcome{"wonWithoutAReward", "Kid", true, "You won!",
                                                 nullptr},
                                         Outcome{"lost", "Fox", false, "You lost", nullptr}),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
