// The road through the game played with the keys or the pad alone: the title, the versus
// set-up, both sides' pick, the arena, Fight, a match, the pause, quitting, and back; and the
// story's: its set-up, Fight, a won match, the fighter unlocked, the result, and the menu.
#include <gtest/gtest.h>

#include <string>

#include "core/fighter.h"
#include "core/health.h"
#include "menu_fixture.h"
#include "platform/settings.h"
#include "platform/stored_keys.h"

namespace {

using RoadTest = MenuTest;

TEST_F(RoadTest, TheKeyboardPicksBothSidesAndTheArena) {
    Load("MainMenu");
    Tap(eng::Key::Enter);
    ASSERT_TRUE(Shown("VsSetup"));
    EXPECT_EQ(Focused(), "Fight");
    for (eng::Key side : {eng::Key::Left, eng::Key::Right}) {
        Tap(side);
        EXPECT_EQ(Focused(), "ChangeFighter");
        Tap(eng::Key::Enter);
        ASSERT_TRUE(Shown("CharacterPick"));
        Tap(eng::Key::Escape);
        EXPECT_FALSE(Shown("CharacterPick"));
        EXPECT_EQ(Focused(), "ChangeFighter") << "the focus comes back where it was";
        Tap(eng::Key::Down);
        EXPECT_EQ(Focused(), "Fight");
    }
}

}  // namespace

namespace {

// Title, versus set-up, Fight, a match, pause, quit and back to the title, steered by one device.

class FocusRoad : public MenuTest, public testing::WithParamInterface<const char*> {
  protected:
    // The pad's one-time hint was closed on an earlier run, so the title has the focus.
    FocusRoad() { eng::Settings::Instance().SetInt(stored::kGamepadTutorialPassed, 1); }

    void Press(eng::Key key, eng::GamepadButton pad) {
        if (std::string(GetParam()) == "keyboard")
            Tap(key);
        else
            Pad(pad);
    }
};

TEST_P(FocusRoad, WalksTheWholeRoadWithFocusNavigationOnly) {
    using eng::GamepadButton;
    using eng::Key;
    eng::Devices::PadConnected(1);
    Load("MainMenu");
    Press(Key::Enter, GamepadButton::South);
    ASSERT_TRUE(Shown("VsSetup"));
    ASSERT_EQ(Focused(), "Fight");
    Press(Key::Enter, GamepadButton::South);
    Step(30);
    ASSERT_EQ(scene().name(), "VsGame");
    EXPECT_EQ(analytics.Named("game_start").size(), 1u);

    StepSeconds(1);
    if (std::string(GetParam()) == "keyboard")
        Tap(Key::Escape);
    else
        Pad(GamepadButton::Start);
    ASSERT_TRUE(Shown("PauseScreen"));
    Press(Key::Down, GamepadButton::DpadDown);
    Press(Key::Down, GamepadButton::DpadDown);
    ASSERT_EQ(Focused(), "Quit");
    Press(Key::Enter, GamepadButton::South);
    Step(30);
    ASSERT_EQ(scene().name(), "MainMenu");
    EXPECT_TRUE(Shown("VsSetup")) << "back on the set-up of the mode just played";
    Press(Key::Escape, GamepadButton::East);
    EXPECT_TRUE(Shown("TitleScreen"));
}

TEST_P(FocusRoad, WalksTheStoryRoadWithFocusNavigationOnly) {
    using eng::GamepadButton;
    using eng::Key;
    // Up to the fox, whose defeat unlocks a fighter.
    for (const char* key : {"BossKid_isDefeated", "BossNinja_isUnlocked", "BossNinja_isDefeated",
                            "BossFox_isUnlocked"})
        eng::Settings::Instance().SetInt(key, 1);
    eng::Devices::PadConnected(1);
    Load("MainMenu");
    Press(Key::Down, GamepadButton::DpadDown);
    ASSERT_EQ(Focused(), "Story");
    Press(Key::Enter, GamepadButton::South);
    ASSERT_TRUE(Shown("StorySetup"));
    ASSERT_EQ(Focused(), "Fight");
    Press(Key::Enter, GamepadButton::South);
    Step(30);
    ASSERT_EQ(scene().name(), "StoryGame");

    Press(Key::X, GamepadButton::South);  // the person joins
    for (cd::Fighter* f : scene().FindAll<cd::Fighter>())
        if (f->MySide() == cd::Side::right)
            f->GetComponent<cd::Health>()->damage(nullptr, 1000, {-1, 0, 0});
    StepSeconds(3);  // the last kill's slow motion
    ASSERT_TRUE(Shown("GameOverScreen"));
    ASSERT_EQ(Focused(), "Collect") << "the fighter unlocked comes first";
    Press(Key::Enter, GamepadButton::South);
    ASSERT_EQ(Focused(), "MainMenu") << "the only way on after a win";
    Press(Key::Enter, GamepadButton::South);
    Step(30);
    ASSERT_EQ(scene().name(), "MainMenu");
    EXPECT_TRUE(Shown("StorySetup")) << "back on the story's set-up";
}

INSTANTIATE_TEST_SUITE_P(OneDevice, FocusRoad, testing::Values("keyboard", "gamepad"));

}  // namespace
