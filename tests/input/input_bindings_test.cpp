// The players' own bindings: rebinding, the swap of a control another action holds, the
// controls that are kept, the reset, a restart, and stored data that cannot be right.
#include "input/input_bindings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "input/key_caps.h"
#include "input/player_input_actions.h"
#include "platform/log.h"
#include "platform/settings.h"
#include "support/harness.h"

namespace {

using cd::BindingDevice;
using cd::Side;
using eng::GamepadButton;
using eng::InputBinding;
using eng::Key;
using Outcome = cd::InputBindings::Rebinding::Outcome;
namespace Bindings = cd::InputBindings;

class InputBindingsTest : public testing_support::Harness {
  protected:
    // Searches the maps in order and returns a copy of the first match's bindings. A name that no
    // map holds adds a failure with that name and gives an empty list, so a misspelt action can't
    // pass unnoticed.
    static std::vector<InputBinding> Of(const eng::InputActionAsset& asset,
                                        std::string_view action) {
        for (const auto& map : asset.maps)
            for (const auto& a : map.actions)
                if (a.name == action) return a.bindings;
        ADD_FAILURE() << action;
        return {};
    }
    static InputBinding K(Key k) { return InputBinding::OfKey(k); }
    static InputBinding B(GamepadButton b) { return InputBinding::OfButton(b); }
};

TEST_F(InputBindingsTest, ARebindMovesTheActionAndTheSpawnThatSharesItsControl) {
    // Q is held by no other keyboard action, so the outcome is Bound, not Swapped. Spawn Left
    // holds the jump's old key X too, but sharing it does not make it a holder to swap with: it
    // moves along.
    EXPECT_EQ(Bindings::Rebind(BindingDevice::Keyboard, "Jump Left", K(Key::Q)).outcome,
              Outcome::Bound);
    EXPECT_EQ(Bindings::Rebind(BindingDevice::SecondPad, "Jump", B(GamepadButton::North)).outcome,
              Outcome::Bound);
    // The keyboard bindings are the same in both results, while the pad bindings come from the
    // first pad for the left side and from the second pad for the right.
    const auto left = Bindings::ForSide(Side::left), right = Bindings::ForSide(Side::right);
    EXPECT_EQ(Of(left, "Jump Left"), std::vector{K(Key::Q)});
    // Only the key half of the spawn follows, X to Q. South stays because the first pad's jump was
    // not rebound. The lists are compared in order, key first.
    EXPECT_EQ(Of(left, "Spawn Left"), (std::vector{K(Key::Q), B(GamepadButton::South)}));
    EXPECT_EQ(Of(left, "Jump"), std::vector{B(GamepadButton::South)}) << "the first pad's own";
    EXPECT_EQ(Of(right, "Jump Left"), std::vector{K(Key::Q)}) << "one keyboard for both";
    EXPECT_EQ(Of(right, "Jump"), std::vector{B(GamepadButton::North)});
    // The mirror case: the key N stays, and the button follows the second pad's jump from South to
    // North.
    EXPECT_EQ(Of(right, "Spawn Right"), (std::vector{K(Key::N), B(GamepadButton::North)}));
    EXPECT_EQ(cd::KeyCapsOf(Side::left).spawn, "Q") << "the HUD's caps follow";
}

TEST_F(InputBindingsTest, AControlAnotherActionHoldsIsSwappedWithinItsDeviceOnly) {
    struct Case {
        BindingDevice device;
        const char* action;
        InputBinding control;
        const char* holder;
        InputBinding old;
    };
    // In the first row Jump Left wants C, which Shoot Left holds, so Shoot Left gets X, the key
    // Jump Left gives up. The second row swaps across the two sides, since both share one
    // keyboard. The third does the same on a pad.
    for (const Case& c : {
             Case{BindingDevice::Keyboard, "Jump Left", K(Key::C), "Shoot Left", K(Key::X)},
             Case{BindingDevice::Keyboard, "Shoot Left", K(Key::M), "Shoot Right", K(Key::C)},
             Case{BindingDevice::FirstPad, "Shoot", B(GamepadButton::DpadUp), "Switch Supershot",
                  B(GamepadButton::West)},
         }) {
        SCOPED_TRACE(c.action);
        // The rows assume the defaults. Without this, the first row would leave Shoot Left on X,
        // and the second would then hand X to Shoot Right where C is expected.
        Bindings::ResetToDefaults();
        const auto done = Bindings::Rebind(c.device, c.action, c.control);
        EXPECT_EQ(done.outcome, Outcome::Swapped);
        EXPECT_EQ(done.swappedAction, c.holder);
        EXPECT_EQ(done.swappedTo, c.old);
        // The result only reports the swap, so both ends are read back as well.
        EXPECT_EQ(Bindings::Current(c.device, c.action), c.control);
        EXPECT_EQ(Bindings::Current(c.device, c.holder), c.old);
    }
    // The last row put the first pad's Shoot on DpadUp, and the second pad's must not have moved
    // with it.
    EXPECT_EQ(Bindings::Current(BindingDevice::SecondPad, "Shoot"), B(GamepadButton::West))
        << "the other pad keeps its own";
}

TEST_F(InputBindingsTest, PauseFullscreenAndTheSystemButtonAreKept) {
    for (auto [device, control] : {std::pair{BindingDevice::Keyboard, K(Key::Escape)},
                                   {BindingDevice::Keyboard, K(Key::F11)},
                                   {BindingDevice::FirstPad, B(GamepadButton::Start)},
                                   {BindingDevice::SecondPad, B(GamepadButton::Guide)}}) {
        // One keyboard serves both players, so its actions carry a side in their names; a pad
        // belongs to one side and its actions do not.
        const std::string action = device == BindingDevice::Keyboard ? "Shoot Left" : "Shoot";
        EXPECT_EQ(Bindings::Rebind(device, action, control).outcome, Outcome::Reserved)
            << control.Path();
        // A refusal must leave the action as it was, which here is the default because nothing was
        // rebound before.
        EXPECT_EQ(Bindings::Current(device, action), Bindings::Default(device, action));
    }
}

TEST_F(InputBindingsTest, ResetBringsEveryDeviceBackAndARestartKeepsTheBindings) {
    UseSettingsOnDisk();
    // No save is asked for between these calls and the Reset, so a rebind has to reach the stored
    // settings by itself.
    Bindings::Rebind(BindingDevice::Keyboard, "Use Supershot Right", K(Key::K));
    Bindings::Rebind(BindingDevice::FirstPad, "Jump", B(GamepadButton::East));
    eng::Settings::Instance().Reset();  // a kill, then the next start
    UseSettingsOnDisk();
    // Built after the restart, so what they hold can only come from the stored settings.
    cd::PlayerInputActions left(Side::left), right(Side::right);
    EXPECT_EQ(right.FighterControlsKeyboard().UseSupershotRight.bindings(), std::vector{K(Key::K)});
    EXPECT_EQ(left.FighterControlsGamepad().Jump.bindings(), std::vector{B(GamepadButton::East)});

    // The reset is put through a restart too: old bindings left in storage would come back after
    // the reload.
    Bindings::ResetToDefaults();
    eng::Settings::Instance().Reset();
    UseSettingsOnDisk();
    const auto& packaged = cd::PlayerInputActions::Description();
    for (Side side : {Side::left, Side::right}) {
        const auto now = Bindings::ForSide(side);
        // Goes through every packaged action, not just the two rebound above, so a reset that
        // disturbs a neighbour fails as well.
        for (const auto& map : packaged.maps)
            for (const auto& action : map.actions)
                EXPECT_EQ(Of(now, action.name), action.bindings) << action.name;
    }
}

TEST_F(InputBindingsTest, StoredBindingsThatCannotBeRightGiveTheDefaultsWithAWarning) {
    struct Case {
        const char* why;
        const char* key;
        int value;
    };
    // Each row plants one bad value. X is a valid key, but it is Jump Left's default, so that row
    // fails only because two actions would hold it.
    for (const Case& c : {
             Case{"no such key", "binding-keyboard-Shoot Left", 250},
             Case{"the unknown key", "binding-keyboard-Shoot Left", 0},
             Case{"pause's key", "binding-keyboard-Shoot Left", static_cast<int>(Key::Escape)},
             Case{"the jump's key twice", "binding-keyboard-Shoot Left", static_cast<int>(Key::X)},
             Case{"no such button", "binding-pad2-Jump", -3},
         }) {
        SCOPED_TRACE(c.why);
        Bindings::ResetToDefaults();
        // One good custom binding on each device shows how far the fallback reaches. With a bad
        // keyboard value, Jump Right returns from K to N while the second pad's Shoot stays on
        // North; with a bad pad value, K stays and Shoot returns to West.
        eng::Settings::Instance().SetInt("binding-keyboard-Jump Right", static_cast<int>(Key::K));
        eng::Settings::Instance().SetInt("binding-pad2-Shoot",
                                         static_cast<int>(GamepadButton::North));
        eng::Settings::Instance().SetInt(c.key, c.value);
        std::vector<std::string> warnings;
        eng::Log::SetSink([&](eng::LogLevel level, std::string_view line) {
            if (level == eng::LogLevel::Warning) warnings.emplace_back(line);
        });
        // Both sides are read but a single warning is expected, so the call that meets the bad
        // value has to remove it as well as report it.
        const auto left = Bindings::ForSide(Side::left), right = Bindings::ForSide(Side::right);
        // The sink refers to the local warnings list, so it is taken out before that list goes
        // away at the end of the row.
        eng::Log::SetSink({});
        const bool keyboard = std::string_view(c.key).starts_with("binding-keyboard");
        // C in every row: the restored default when the keyboard data is bad, and simply untouched
        // when the pad's is.
        EXPECT_EQ(Of(left, "Shoot Left"), std::vector{K(Key::C)});
        EXPECT_EQ(Of(left, "Jump Right"), std::vector{K(keyboard ? Key::N : Key::K)})
            << "the whole device falls back, and only that device";
        EXPECT_EQ(Of(right, "Shoot"),
                  std::vector{B(keyboard ? GamepadButton::North : GamepadButton::West)});
        // Stops the test on a wrong count, because the next line reads the first warning.
        ASSERT_EQ(warnings.size(), 1u) << "once, and the bad data is gone";
        EXPECT_NE(warnings[0].find("bindings are not usable"), std::string::npos) << warnings[0];
        EXPECT_FALSE(eng::Settings::Instance().HasKey(c.key));
    }
}

}  // namespace
