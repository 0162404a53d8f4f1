// The touch buttons as a player meets them: arranged on the controls set-up screen (reached
// from the settings and the versus set-up, left with Done, Escape or the pad), shown in the
// match where they were put, shown or hidden by what the player plays with, and the two
// one-time hints.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "content/screens/touch_layouts.h"
#include "core/player.h"
#include "input/touch_buttons_setting.h"
#include "input/touch_buttons_visibility.h"
#include "menu_fixture.h"
#include "platform/graphics/ui/ui_button.h"
#include "platform/graphics/ui/ui_rect.h"
#include "platform/settings.h"
#include "platform/stored_keys.h"

namespace {

using cd::Side;
using cd::content::LayoutData;
using cd::content::TouchButton;

class TouchControlsTest : public MenuTest {
  protected:
    void Press(const char* under, const char* button) {
        scene()
            .FindEntity(under)
            ->FindChild(button)
            ->GetComponent<eng::UIButton>()
            ->clickEvent.Raise();
        Step(20);
    }
    // The match's touch layer is on screen (drawn and taking touches); while it is not, the
    // keys of its buttons show instead.
    bool TouchShown() {
        auto* visibility = scene().FindFirst<cd::TouchButtonsVisibility>();
        EXPECT_NE(visibility->keysCanvas->enabled(), visibility->IsShown());
        return visibility->IsShown();
    }
    eng::UIRect& RectOf(const char* under, const char* name) {
        return *scene().FindEntity(under)->FindChild(name)->GetComponent<eng::UIRect>();
    }
    void PressKey(eng::Key key) {
        eng::Devices::KeyDown(key);
        Step();
        eng::Devices::KeyUp(key);
        Step();
    }
    void Touch(eng::Vec2 px) {
        eng::Devices::PointerDown(1, px);
        Step();
        eng::Devices::PointerUp(1, px);
        Step();
    }
};

TEST_F(TouchControlsTest, TheSetUpScreenOpensFromTheSettingsAndTheVersusSetUpAndLeavesEveryWay) {
    struct Opener {
        const char* screen;  // what it opens over
        const char* under;
        const char* button;
    };
    struct Leave {
        const char* how;
        std::function<void()> leave;
    };
    const Leave leaves[] = {{"Done", [&] { Press("SetupControls", "Done"); }},
                            {"Escape", [&] { Tap(eng::Key::Escape); }},
                            {"the pad's east button", [&] { Pad(eng::GamepadButton::East); }}};
    eng::Devices::PadConnected(1);
    eng::Settings::Instance().SetInt(stored::kGamepadTutorialPassed, 1);
    int opened = 0;
    for (const Opener& o : {Opener{"VsSetup", "VsSetup", "ButtonLayout"},
                            Opener{"Settings", "Settings", "Arrange"}}) {
        if (std::string(o.screen) == "Settings") {
            cd::content::TheMatch().Reset();  // the title, as on a fresh start
            Load("MainMenu");
            Press("TitleScreen", "SettingsButton");
        } else {
            LoadVsSetup();
        }
        for (const Leave& l : leaves) {
            SCOPED_TRACE(std::string(o.screen) + ", left by " + l.how);
            Press(o.under, o.button);
            ASSERT_TRUE(Shown("SetupControls"));
            EXPECT_EQ(Focused(), "Done");
            EXPECT_EQ(analytics.Named("open_setup_controls").size(), ++opened) << "each time";
            l.leave();
            EXPECT_FALSE(Shown("SetupControls"));
            EXPECT_TRUE(Shown(o.screen)) << "back where it was opened";
        }
    }
}

// The first match records every button's authored layout; a drag on the set-up screen then
// shows in the next match, and a store changed during a match shows on the next frame.
TEST_F(TouchControlsTest, TheSetUpScreensEditsShowInTheMatch) {
    Load("VsGame");
    for (Side side : {Side::left, Side::right})
        for (TouchButton button : cd::content::kTouchButtons) {
            const cd::CustomizedInputButtonData& d = LayoutData(side, button);
            SCOPED_TRACE(d.key);
            EXPECT_TRUE(d.IsCustom());
            EXPECT_EQ(d.position(), cd::content::AuthoredPlace(side, button).at);
            EXPECT_EQ(d.ogPosition(), d.position());
            EXPECT_EQ(d.size(), cd::content::AuthoredPlace(side, button).size);
            EXPECT_EQ(d.ogSize(), d.size());
        }

    LoadVsSetup();
    Press("VsSetup", "ButtonLayout");
    const eng::Rect at = RectOf("SetupControls", "LeftJump").ScreenBounds();
    eng::Vec2 finger{at.x + at.w / 2, at.y + at.h / 2};
    eng::Devices::PointerDown(1, finger);
    Step();
    for (int i = 0; i < 10; ++i) {
        finger += {60, -30};
        eng::Devices::PointerMove(1, finger);
        Step();
    }
    eng::Devices::PointerUp(1, finger);
    Step();
    const eng::Vec2 moved = LayoutData(Side::left, TouchButton::jump).position();
    EXPECT_NEAR(moved.x, 110 + 100, 0.01f);
    EXPECT_NEAR(moved.y, 130 + 50, 0.01f);

    Load("VsGame");
    eng::UIRect& respawn = RectOf("LeftControlGroup", "respawnButton");
    EXPECT_EQ(respawn.anchoredPosition, moved) << "the respawn button keeps the jump's place";
    LayoutData(Side::left, TouchButton::jump).CustomizeSize({90, 90});
    Step();
    EXPECT_EQ(respawn.sizeDelta, eng::Vec2(90, 90));
    PressKey(eng::Key::X);  // the fighter joins: the jump button shows, as stored
    eng::UIRect& jump = RectOf("LeftControlGroup", "jump");
    EXPECT_EQ(jump.anchoredPosition, moved);
    EXPECT_EQ(jump.sizeDelta, eng::Vec2(90, 90));
}

TEST_F(TouchControlsTest, TouchButtonsShowAsTheSettingAndTheLastDeviceSay) {
    using Mode = cd::TouchButtonsMode;
    struct Case {
        Mode mode;
        bool touchScreen;
        bool atStart, afterTouch, afterKey, afterTouchAgain, afterPad;
    };
    const Case cases[] = {
        {Mode::automatic, false, false, true, false, true, false},
        {Mode::automatic, true, true, true, false, true, false},
        {Mode::always, false, true, true, true, true, true},
        {Mode::never, true, false, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.mode)) + (c.touchScreen ? ", touch" : ""));
        cd::TouchButtonsSetting::Set(c.mode);
        eng::Screen::hasTouchScreen = c.touchScreen;
        eng::Devices::PadConnected(1);
        Load("VsGame");
        EXPECT_EQ(TouchShown(), c.atStart);
        Touch({640, 500});
        EXPECT_EQ(TouchShown(), c.afterTouch);
        PressKey(eng::Key::C);
        EXPECT_EQ(TouchShown(), c.afterKey);
        Touch({640, 500});
        EXPECT_EQ(TouchShown(), c.afterTouchAgain);
        Pad(eng::GamepadButton::West);
        EXPECT_EQ(TouchShown(), c.afterPad);
        eng::Devices::PadDisconnected(1);
    }
}

TEST_F(TouchControlsTest, OnlyATouchOnTheArenaShowsTheButtonsAndItPressesNone) {
    Load("VsGame");
    ASSERT_FALSE(TouchShown());
    Click("ChangeControlsHint", "Close");  // a button of the HUD's: not the arena
    EXPECT_FALSE(TouchShown());
    const eng::Rect respawn = RectOf("LeftControlGroup", "respawnButton").ScreenBounds();
    Touch({respawn.x + respawn.w / 2, respawn.y + respawn.h / 2});
    EXPECT_TRUE(TouchShown());
    for (const cd::Player* p : scene().FindAll<cd::Player>())
        EXPECT_FALSE(p->currentFighter) << "no fighter joined";
}

TEST_F(TouchControlsTest, TheBossesSideHasNoTouchButtons) {
    eng::Screen::hasTouchScreen = true;
    Load("StoryGame");
    EXPECT_EQ(scene().FindEntity("RightControlGroup"), nullptr);
    EXPECT_EQ(scene().FindEntity("RightSupershotUse"), nullptr);
    EXPECT_EQ(scene().FindEntity("RightSupershotSwitch"), nullptr);
    EXPECT_NE(scene().FindEntity("LeftSupershotUse"), nullptr);
}

TEST_F(TouchControlsTest, TheSettingsStepThroughTheTouchButtonsChoices) {
    Load("MainMenu");
    Press("TitleScreen", "SettingsButton");
    auto caption = [&] {
        return scene()
            .FindEntity("TouchButtons")
            ->FindChild("Mode")
            ->FindChild("Caption")
            ->GetComponent<eng::UILabel>()
            ->text;
    };
    EXPECT_EQ(caption(), "Auto");
    for (auto [stored, text] : {std::pair{1, "Always"}, {2, "Never"}, {0, "Auto"}}) {
        Press("TouchButtons", "Mode");
        EXPECT_EQ(eng::Settings::Instance().GetInt(stored::kTouchButtons, -1), stored);
        EXPECT_EQ(caption(), text);
    }
}

TEST_F(TouchControlsTest, TheChangeControlsHintShowsInVersusUntilClosedOnce) {
    auto shownIn = [&](cd::GameMode mode, const char* sceneName) {
        cd::content::TheMatchSetup().mode = mode;
        Load(sceneName);
        return Shown("ChangeControlsHint");
    };
    EXPECT_FALSE(shownIn(cd::GameMode::story, "StoryGame"));
    EXPECT_TRUE(shownIn(cd::GameMode::vs, "VsGame"));
    EXPECT_TRUE(shownIn(cd::GameMode::vs, "VsGame")) << "every versus match until closed";
    cd::content::TheMatchSetup().FinishVsMatch(cd::Side::left);
    Step();
    EXPECT_FALSE(Shown("ChangeControlsHint")) << "the result takes the screen";
    EXPECT_TRUE(shownIn(cd::GameMode::vs, "VsGame")) << "and the next match shows it again";
    Click("ChangeControlsHint", "Close");
    EXPECT_FALSE(Shown("ChangeControlsHint"));
    EXPECT_FALSE(shownIn(cd::GameMode::vs, "VsGame"));
}

TEST_F(TouchControlsTest, TheGamepadHintShowsWithAPadAtTheStartUntilClosedOnce) {
    Load("MainMenu");
    EXPECT_FALSE(Shown("GamepadHint"));
    eng::Devices::PadConnected(1);
    Step(30);
    EXPECT_FALSE(Shown("GamepadHint")) << "a pad plugged in later in the scene opens nothing";
    EXPECT_TRUE(analytics.Named("gamepad_tutorial").empty());

    Load("MainMenu");
    EXPECT_TRUE(Shown("GamepadHint"));
    Load("MainMenu");
    EXPECT_TRUE(Shown("GamepadHint"));
    EXPECT_EQ(analytics.Named("gamepad_tutorial").size(), 2u) << "each time it is shown";
    EXPECT_EQ(Focused(), "Close") << "the hint has the focus from its first frame";
    Pad(eng::GamepadButton::South);
    EXPECT_FALSE(Shown("GamepadHint"));
    EXPECT_EQ(Focused(), "Versus") << "and gives it back to the title";
    Load("MainMenu");
    EXPECT_FALSE(Shown("GamepadHint"));
    EXPECT_EQ(analytics.Named("gamepad_tutorial").size(), 2u);
}

}  // namespace
