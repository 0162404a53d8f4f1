// The versus result screen: hidden while the match runs, opened by the match's end with the
// scores and coins, and "play again" (click, or Enter, Space or the pad's south button through
// the focus) reloads the same mode's scene.
#include "ui/game_over_screen.h"

#include <gtest/gtest.h>

#include <string>

#include "content/art/palette.h"
#include "content/match_assets.h"
#include "content/scenes.h"
#include "content/screens/game_over.h"
#include "core/match_replays.h"
#include "core/match_setup.h"
#include "localisation/text_localiser_ui.h"
#include "platform/graphics/ui/ui_image.h"
#include "platform/graphics/ui/ui_label.h"
#include "platform/input/devices.h"
#include "result_screen_fixture.h"
#include "support/harness.h"
#include "testing/analytics_recorder.h"
#include "testing/tap_widget.h"

namespace {

// Sets up a versus match at 5 to 3 with 7 coins and builds the result screen over it. The tests
// then change setup, end the match through OpenResult or EndMatch, and look at the screen or at
// the name of the current scene.
class GameOverScreenTest : public testing_support::Harness {
  protected:
    GameOverScreenTest() {
        cd::RegisterContent();
        setup.mode = cd::GameMode::vs;
        cd::content::Values(cd::Side::left).score.value = 5;
        cd::content::Values(cd::Side::right).score.value = 3;
        cd::content::MatchCoinsAmount().value = 7;
        // The scene holds the instantiated screen, so root and screen are borrowed pointers that
        // must not be used once a press or a story win has loaded another scene.
        root = &scene().Instantiate(cd::content::VsGameOverTemplate());
        screen = root->GetComponent<cd::GameOverScreenPvp>();
        testing_support::ListenToTestMatch(scene(), *screen, setup);
    }

    bool Shown() const { return screen->contentTr->activeSelf(); }
    // The match ends, its final slow motion plays, and the result opens.
    void OpenResult() {
        // Raising the event does not show the result at once: it is still hidden after 0.5 seconds
        // and open by 1.2, the time stepped here.
        setup.matchFinishedEvent.Raise();
        StepSeconds(1.2f);
    }
    // ... and has been in view long enough to take presses.
    void EndMatch() {
        const float wait = screen->ignorePressSeconds;  // the screen may go with its scene
        OpenResult();
        StepSeconds(wait);
    }

    // The match the screen listens to. Tests may still set the winner, mode or level after
    // construction, as long as they do it before the match ends.
    cd::MatchSetup setup;
    eng::Entity* root;
    cd::GameOverScreenPvp* screen;
};

TEST_F(GameOverScreenTest, OpensOnTheMatchesEndWithScoresAndCoins) {
    Step();
    EXPECT_FALSE(Shown());
    setup.matchFinishedEvent.Raise();
    // 0.5 seconds falls inside the slow motion; the 0.7 that follow bring the total to the 1.2
    // that OpenResult uses.
    StepSeconds(0.5f);
    EXPECT_FALSE(Shown()) << "the final kill's slow motion plays first";
    StepSeconds(0.7f);
    ASSERT_TRUE(Shown());
    EXPECT_EQ(screen->leftScoreText->text, "5");
    EXPECT_EQ(screen->rightScoreText->text, "3");
    EXPECT_EQ(screen->coinsIncText->text, "+7<sprite=1>");
    EXPECT_NE(screen->leftPortrait->sprite, screen->rightPortrait->sprite);
}

TEST_F(GameOverScreenTest, ReportsTheCoinsNamesTheWinnerAndGoesToTheMenu) {
    // The recorder has to exist before the match ends, since the coins are reported on the way to
    // the result.
    cd::AnalyticsRecorder analytics;
    setup.leftFighterRef = &cd::content::Values(cd::Side::left).fighter;
    setup.rightFighterRef = &cd::content::Values(cd::Side::right).fighter;
    setup.vsWinner = cd::Side::right;
    EndMatch();
    auto reports = analytics.Named("match_coins_gained");
    ASSERT_EQ(reports.size(), 1u);
    const cd::AnalyticsParams expected{{"mode", std::string("vs")},
                                       {"left_char", setup.leftFighterRef->value->name},
                                       {"right_char", setup.rightFighterRef->value->name},
                                       {"coins_amount", 7.0f}};
    EXPECT_EQ(reports[0].params, expected);
    // Compares the localisation key and not the drawn text, so the check does not depend on the
    // language.
    EXPECT_EQ(screen->winnerText->key, "game_over_right_wins");
    cd::TapWidget(*root->FindChild("MainMenu"));
    Step();
    EXPECT_EQ(scene().name(), "MainMenu");
}

TEST_F(GameOverScreenTest, ScoresAndTheWinnersPortraitWearTheSidesColours) {
    // Checked before the match ends, so the score colours have to be there already and cannot come
    // from opening the result.
    EXPECT_EQ(screen->leftScoreText->style.color, cd::Palette::kLeft);
    EXPECT_EQ(screen->rightScoreText->style.color, cd::Palette::kRight);
    setup.vsWinner = cd::Side::right;
    OpenResult();
    // The winner's backing takes its side's colour while the loser's stays neutral. White leaves a
    // portrait's sprite untinted, so any other colour marks the loser.
    EXPECT_EQ(screen->rightBacking->color, screen->rightColour);
    EXPECT_EQ(screen->leftBacking->color, screen->backingColour);
    EXPECT_EQ(screen->rightPortrait->color, eng::Color::White());
    EXPECT_NE(screen->leftPortrait->color, eng::Color::White()) << "the loser greys";
}

TEST_F(GameOverScreenTest, TakesNoPressUntilItHasBeenSeenThenEscapeGoesBack) {
    // OpenResult and not EndMatch, because the wait that EndMatch adds would already have used up
    // the time in which presses are ignored.
    OpenResult();
    ASSERT_TRUE(Shown());
    cd::TapWidget(*root->FindChild("Replay"));
    eng::Devices::KeyDown(eng::Key::Escape);
    Step();
    eng::Devices::KeyUp(eng::Key::Escape);
    // 0.8 of the wait is still too early; the further 0.3 makes 1.1 waits, just past its end, so
    // the second Escape counts.
    StepSeconds(screen->ignorePressSeconds * 0.8f);
    EXPECT_EQ(scene().name(), "__Empty") << "a stray click or key in the first moments";
    StepSeconds(screen->ignorePressSeconds * 0.3f);
    eng::Devices::KeyDown(eng::Key::Escape);
    Step();
    eng::Devices::KeyUp(eng::Key::Escape);
    Step();
    EXPECT_EQ(scene().name(), "MainMenu") << "Escape goes where the back button goes";
}

// Watch again shows only where the match can be watched, and hands the match to the replays.
TEST_F(GameOverScreenTest, WatchAgainIsOfferedOnlyWhereTheMatchCanBeWatched) {
    struct Replays : cd::IMatchReplays {
        bool can = true;
        int watched = 0;
        bool CanWatchAgain() const override { return can; }
        void WatchAgain() override { ++watched; }
    } replays;
    eng::Entity& watch = *root->FindChild("WatchAgain");
    EndMatch();
    EXPECT_FALSE(watch.activeSelf()) << "no replays, nothing to watch";
    cd::MatchReplays::Install(&replays);
    // False comes first so that the loop ends with the button showing, ready for the tap. Each
    // Open is followed by the full wait, so that tap is not ignored.
    for (bool can : {false, true}) {
        replays.can = can;
        screen->Open();
        StepSeconds(screen->ignorePressSeconds);
        EXPECT_EQ(watch.activeSelf(), can);
    }
    cd::TapWidget(watch);
    Step();
    EXPECT_EQ(replays.watched, 1);
    EXPECT_EQ(scene().name(), "__Empty") << "the replays load the scene they play";
    // replays is a local, so the installed pointer is cleared before it goes out of scope and
    // later tests cannot reach a dead object.
    cd::MatchReplays::Install(nullptr);
}

// The keys and the pad button that press the focused widget.
struct Submit {
    const char* name;
    // Called with true to press and false to release. The lambdas capture nothing, so they convert
    // to this plain function pointer.
    void (*send)(bool down);
};
const Submit kSubmits[] = {
    {"Enter",
     [](bool down) {
         down ? eng::Devices::KeyDown(eng::Key::Enter) : eng::Devices::KeyUp(eng::Key::Enter);
     }},
    {"Space",
     [](bool down) {
         down ? eng::Devices::KeyDown(eng::Key::Space) : eng::Devices::KeyUp(eng::Key::Space);
     }},
    {"pad south", [](bool down) { eng::Devices::PadButton(1, eng::GamepadButton::South, down); }},
};

class GameOverSubmit : public GameOverScreenTest, public testing::WithParamInterface<Submit> {
  protected:
    // Holds the input for one frame, so that a step sees it down, then releases it and gives two
    // more frames for the result to take effect.
    void Press() {
        GetParam().send(true);
        Step();
        GetParam().send(false);
        Step(2);
    }
};

TEST_P(GameOverSubmit, PlaysAgainThroughTheFocusOnlyOnceTheScreenIsOpen) {
    // The pad is connected for the keyboard cases too; its id must match the one the pad entry of
    // kSubmits sends.
    eng::Devices::PadConnected(1);
    Step();
    Press();
    EXPECT_EQ(scene().name(), "__Empty") << "a press during the match replays nothing";
    EndMatch();
    Press();
    EXPECT_EQ(scene().name(), "VsGame");
}

INSTANTIATE_TEST_SUITE_P(KeysAndPad, GameOverSubmit, testing::ValuesIn(kSubmits),
                         [](const testing::TestParamInfo<Submit>& c) {
                             // Test names may not contain spaces, so "pad south" becomes
                             // "padsouth".
                             std::string name = c.param.name;
                             std::erase(name, ' ');
                             return name;
                         });

TEST_F(GameOverScreenTest, BeatingTheLastBossGoesToTheOutroInstead) {
    // setup keeps a pointer to this local, so it has to outlive the EndMatch call that reads it.
    cd::BossLevelData wizard;
    wizard.bossName = "Wizzard";
    setup.mode = cd::GameMode::story;
    setup.levelData = &wizard;
    setup.isPlayerWon = true;
    EndMatch();  // the screen goes with its scene
    EXPECT_EQ(scene().name(), "OutroNarrative");
}

}  // namespace
