// The keys-and-pads window, opened from the settings and played with the keyboard alone or a
// pad alone: a control rebound, a control another action held swapped, a wait cancelled, the
// reset, and the window closed with the back key.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/fighter.h"
#include "input/input_bindings.h"
#include "menu_fixture.h"
#include "platform/graphics/ui/ui_label.h"

namespace {

using cd::BindingDevice;
using eng::GamepadButton;
using eng::InputBinding;
using eng::Key;
namespace Bindings = cd::InputBindings;

class ControlsWindowTest : public MenuTest {
  protected:
    void OpenControls() {
        Load("MainMenu");
        Click("TitleScreen", "SettingsButton");
        Step(19);
        Click("KeysAndPads", "Button");
        Step(19);
        ASSERT_TRUE(Shown("Controls"));
    }
    std::string Status() {
        return scene()
            .FindEntity("Controls")
            ->FindChild("Status")
            ->GetComponent<eng::UILabel>()
            ->text;
    }
    // The caption of the focused button.
    std::string FocusedCap() {
        return eng::UIFocus::Current()
            ->entity()
            .FindChild("Caption")
            ->GetComponent<eng::UILabel>()
            ->text;
    }
};

TEST_F(ControlsWindowTest, TheKeyboardAloneRebindsSwapsCancelsAndResets) {
    OpenControls();
    EXPECT_EQ(Focused(), "Left keys");
    EXPECT_EQ(FocusedCap(), "X");

    Tap(Key::Enter);
    EXPECT_EQ(Status(), "Press a key for Left keys: Jump / join. Esc cancels.");
    Tap(Key::Down);  // taken as the key, not as a move
    EXPECT_EQ(Focused(), "Left keys");
    EXPECT_EQ(FocusedCap(), "Down");
    EXPECT_EQ(Bindings::Current(BindingDevice::Keyboard, "Jump Left"),
              InputBinding::OfKey(Key::Down));
    EXPECT_EQ(Status(), "Left keys: Jump / join: Down");

    Tap(Key::Right);
    EXPECT_EQ(Focused(), "Right keys");
    Tap(Key::Enter);
    Tap(Key::Down);
    EXPECT_EQ(Status(),
              "Right keys: Jump / join: Down. Left keys: Jump / join took N in exchange.");
    EXPECT_EQ(Bindings::Current(BindingDevice::Keyboard, "Jump Left"), InputBinding::OfKey(Key::N));

    Tap(Key::Enter);
    Tap(Key::Escape);  // cancels the wait, and the window stays
    EXPECT_TRUE(Shown("Controls"));
    EXPECT_EQ(FocusedCap(), "Down");
    Tap(Key::Enter);
    Tap(Key::Escape);
    EXPECT_EQ(Bindings::Current(BindingDevice::Keyboard, "Jump Right"),
              InputBinding::OfKey(Key::Down));
    Tap(Key::Enter);
    Tap(Key::F11);
    EXPECT_EQ(Status(), "F11 is kept for pausing and the menus.");

    Tap(Key::Left);
    for (int i = 0; i < 4; ++i) Tap(Key::Down);
    EXPECT_EQ(Focused(), "Reset");
    Tap(Key::Enter);
    EXPECT_EQ(Status(), "Every control is back to its default");
    EXPECT_EQ(Bindings::Current(BindingDevice::Keyboard, "Jump Right"),
              InputBinding::OfKey(Key::N));

    Tap(Key::Escape);
    EXPECT_FALSE(Shown("Controls"));
    EXPECT_TRUE(Shown("Settings"));
}

TEST_F(ControlsWindowTest, ClosingTheWindowDuringAWaitGivesTheKeysBackToTheMenus) {
    OpenControls();
    Tap(Key::Enter);
    Click("Controls", "Close");  // the mouse still reaches the window during a wait
    Step(20);
    EXPECT_FALSE(Shown("Controls"));
    Tap(Key::Q);
    EXPECT_EQ(Bindings::Current(BindingDevice::Keyboard, "Jump Left"), InputBinding::OfKey(Key::X));
    Tap(Key::Escape);
    EXPECT_FALSE(Shown("Settings"));
}

TEST_F(ControlsWindowTest, APadAloneRebindsEitherPad) {
    eng::Devices::PadConnected(1);
    OpenControls();
    Pad(GamepadButton::DpadRight);
    Pad(GamepadButton::DpadRight);
    Pad(GamepadButton::DpadRight);
    EXPECT_EQ(Focused(), "Pad 2 (right)");
    Pad(GamepadButton::South);
    EXPECT_EQ(Status(), "Press a pad button for Pad 2 (right): Jump / join. Start cancels.");
    Pad(GamepadButton::RightShoulder);
    EXPECT_EQ(FocusedCap(), "RB");
    EXPECT_EQ(Bindings::Current(BindingDevice::SecondPad, "Jump"),
              InputBinding::OfButton(GamepadButton::RightShoulder));
    EXPECT_EQ(Bindings::Current(BindingDevice::FirstPad, "Jump"),
              InputBinding::OfButton(GamepadButton::South));

    // A keyboard control's wait is left with the pad's Start.
    Pad(GamepadButton::DpadLeft);
    Pad(GamepadButton::DpadLeft);
    Pad(GamepadButton::South);
    Pad(GamepadButton::Start);
    EXPECT_EQ(Bindings::Current(BindingDevice::Keyboard, "Jump Right"),
              InputBinding::OfKey(Key::N));
    Pad(GamepadButton::East);
    EXPECT_FALSE(Shown("Controls"));
}

// In a match the first pad spawns and plays the left side and the second the right, each with
// its own bindings; the HUD names the rebound key.
TEST_F(ControlsWindowTest, TwoPadsDriveTheTwoSidesWithTheirOwnBindings) {
    Bindings::Rebind(BindingDevice::SecondPad, "Jump",
                     InputBinding::OfButton(GamepadButton::North));
    Bindings::Rebind(BindingDevice::Keyboard, "Jump Left", InputBinding::OfKey(Key::Q));
    eng::Devices::PadConnected(1);
    eng::Devices::PadConnected(2);
    Load("VsGame");
    auto fighters = [&](cd::Side side) {
        int n = 0;
        for (cd::Fighter* f : scene().FindAll<cd::Fighter>()) n += f->MySide() == side;
        return n;
    };
    auto press = [&](int pad, GamepadButton b) {
        eng::Devices::PadButton(pad, b, true);
        Step();
        eng::Devices::PadButton(pad, b, false);
        Step(10);
    };
    press(2, GamepadButton::South);
    EXPECT_EQ(fighters(cd::Side::right), 0) << "the second pad's jump is North now";
    press(2, GamepadButton::North);
    EXPECT_EQ(fighters(cd::Side::right), 1);
    EXPECT_EQ(fighters(cd::Side::left), 0);
    press(1, GamepadButton::South);
    EXPECT_EQ(fighters(cd::Side::left), 1);

    std::vector<std::string> caps;
    for (eng::UILabel* label : scene().FindAll<eng::UILabel>()) caps.push_back(label->text);
    EXPECT_NE(std::find(caps.begin(), caps.end(), "Q"), caps.end()) << "the left spawn key's cap";
}

}  // namespace
