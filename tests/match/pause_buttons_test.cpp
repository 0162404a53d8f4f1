// The pause window's buttons pressed as a player presses them in a running versus match, with
// a click on the button or with the focus and Enter: Resume goes on with the same match,
// Restart starts a fresh one, Quit leaves for the menu.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "match_test_fixture.h"
#include "platform/graphics/screen.h"
#include "platform/graphics/ui/ui_focus.h"
#include "platform/graphics/ui/ui_label.h"
#include "platform/graphics/ui/ui_rect.h"
#include "platform/time.h"

namespace cd::testing {
namespace {

using eng::Key;

class PauseButtons : public MatchTest {
  public:
    // A match under way: both fighters in, and the left one a kill up.
    void SetUp() override {
        eng::Screen::width = 1280;
        eng::Screen::height = 720;
        Load("VsGame");
        Press(Key::X);
        Press(Key::N);
        Kill(Side::right);
        Press(Key::N);
        ASSERT_EQ(LeftScoreShown(), "1");
        left = PlayerOf(Side::left).currentFighter.Get();
        right = PlayerOf(Side::right).currentFighter.Get();
        ASSERT_TRUE(left && right);
    }

    void Pause() {
        Press(Key::Escape);
        StepSeconds(0.5f);  // the window opens in real time
        ASSERT_EQ(eng::Time::timeScale, 0);
        ASSERT_TRUE(WindowShown());
    }
    eng::Entity& Button(const char* name) {
        return *scene().FindEntity("PauseScreen")->FindChild(name);
    }
    bool WindowShown() {
        return scene().FindEntity("PauseScreen")->FindChild("Content")->activeSelf();
    }
    void Click(eng::Entity& button) {
        const eng::Vec2 at = button.GetComponent<eng::UIRect>()->ScreenBounds().Center();
        eng::Devices::PointerDown(eng::kMouseFinger, at);
        Step();
        eng::Devices::PointerUp(eng::kMouseFinger, at);
        Step();
    }
    // Down from the first focus to the button, then Enter.
    void Submit(eng::Entity& button) {
        for (int moves = 0; moves < 3 && !FocusIsOn(button); ++moves) Press(Key::Down);
        ASSERT_TRUE(FocusIsOn(button)) << button.name;
        Press(Key::Enter);
    }
    std::string LeftScoreShown() {
        return scene().FindEntity("LeftScore")->GetComponentInChildren<eng::UILabel>()->text;
    }

    eng::Handle<Fighter> left, right;

  private:
    static bool FocusIsOn(const eng::Entity& button) {
        const eng::UIFocusable* f = eng::UIFocus::Current();
        return f && &f->entity() == &button;
    }
};

struct Way {
    const char* name;
    void (PauseButtons::*press)(eng::Entity&);
};
const Way kWays[] = {{"Click", &PauseButtons::Click}, {"FocusAndEnter", &PauseButtons::Submit}};
void PrintTo(const Way& w, std::ostream* os) {
    *os << w.name;
}

class PressedBy : public PauseButtons, public ::testing::WithParamInterface<Way> {
  protected:
    void PressButton(const char* name) { (this->*GetParam().press)(Button(name)); }
};

TEST_P(PressedBy, ResumeGoesOnWithTheSameMatch) {
    Pause();
    PressButton("Resume");
    StepSeconds(0.5f);  // long enough for a restart to have loaded a new scene
    EXPECT_EQ(eng::Time::timeScale, 1);
    EXPECT_TRUE(left && right) << "the same fighters fight on";
    EXPECT_EQ(PlayerOf(Side::left).currentFighter.Get(), left.Get());
    EXPECT_EQ(LeftScoreShown(), "1") << "the score stands";
    const float before = eng::Time::time;
    StepSeconds(0.5f);
    EXPECT_NEAR(eng::Time::time - before, 0.5f, 0.05f) << "game time runs";
    EXPECT_FALSE(WindowShown()) << "the window has closed";
}

TEST_P(PressedBy, RestartStartsAFreshMatch) {
    Pause();
    PressButton("Restart");
    StepSeconds(0.5f);
    EXPECT_EQ(scene().name(), "VsGame");
    EXPECT_EQ(eng::Time::timeScale, 1);
    EXPECT_FALSE(left || right) << "the fighters went with the old match";
    EXPECT_FALSE(PlayerOf(Side::left).currentFighter) << "each side joins again";
}

INSTANTIATE_TEST_SUITE_P(VsGame, PressedBy, ::testing::ValuesIn(kWays),
                         [](const ::testing::TestParamInfo<Way>& c) { return c.param.name; });

TEST_F(PauseButtons, QuitLeavesForTheMenu) {
    Pause();
    Click(Button("Quit"));
    StepSeconds(0.5f);
    EXPECT_EQ(scene().name(), "MainMenu");
    EXPECT_EQ(eng::Time::timeScale, 1);
}

}  // namespace
}  // namespace cd::testing
