// The pause in a versus match: Escape, the pad's start button or a lost window focus stop the
// game and open the window; resume restarts time at once; restart and quit leave the match.
#include <gtest/gtest.h>

#include "menu_fixture.h"

namespace {

class PauseTest : public MenuTest {
  protected:
    PauseTest() { Load("VsGame"); }
    bool Paused() const { return eng::Time::timeScale == 0; }
};

TEST_F(PauseTest, EscapeOpensThePauseAndResumeRunsTheMatchAtOnce) {
    EXPECT_FALSE(Shown("PauseScreen"));
    Tap(eng::Key::Escape);
    EXPECT_TRUE(Paused());
    EXPECT_TRUE(Shown("PauseScreen")) << "opened although game time is stopped";
    EXPECT_EQ(Focused(), "Resume");

    Click("PauseScreen", "Resume");
    EXPECT_FALSE(Paused()) << "time runs again on the click";
    Step();
    EXPECT_TRUE(Shown("PauseScreen")) << "hidden only after its close animation";
    Step(20);
    EXPECT_FALSE(Shown("PauseScreen"));
}

TEST_F(PauseTest, ThePadsStartButtonPausesAndResumes) {
    eng::Devices::PadConnected(1);
    Pad(eng::GamepadButton::Start);
    EXPECT_TRUE(Paused());
    Pad(eng::GamepadButton::Start);
    EXPECT_FALSE(Paused());
    EXPECT_FALSE(Shown("PauseScreen"));
}

TEST_F(PauseTest, LosingTheWindowsFocusPauses) {
    eng::Devices::ReleaseAll();
    Step(20);
    EXPECT_TRUE(Paused());
    EXPECT_TRUE(Shown("PauseScreen"));
}

TEST_F(PauseTest, NoPauseOnceTheMatchIsOver) {
    cd::content::TheMatchSetup().FinishVsMatch(cd::Side::left);
    Step();
    Tap(eng::Key::Escape);
    EXPECT_FALSE(Paused());
    EXPECT_FALSE(Shown("PauseScreen"));
}

TEST_F(PauseTest, RestartReloadsTheMatchAndQuitReturnsToItsSetUpScreen) {
    cd::content::TheMatchSetup().hadPreviousGame = true;  // started from the versus set-up
    Tap(eng::Key::Escape);
    Click("PauseScreen", "Restart");
    Step();
    EXPECT_EQ(scene().name(), "VsGame");
    EXPECT_FALSE(Paused()) << "the new match runs";

    Tap(eng::Key::Escape);
    Click("PauseScreen", "Quit");
    Step(29);
    EXPECT_EQ(scene().name(), "MainMenu");
    EXPECT_FALSE(Paused());
    EXPECT_TRUE(Shown("VsSetup"));
    EXPECT_FALSE(Shown("TitleScreen"));
}

}  // namespace
