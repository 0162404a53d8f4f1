/*
 * Turns keys, pad buttons and whole bindings into the short text drawn on caps. CapText chooses by
 * device between KeyCapText and PadCapText, and KeyCapText tries the active layout before a fixed
 * table. KeyCapsOf builds a temporary set of actions from the bindings and reads one cap for each
 * of a side's five commands. Nothing is cached here, so after a rebinding or a layout change a
 * caller has to ask again to get the new text.
 */
#include "input/key_caps.h"

#include "input/input_bindings.h"

namespace cd {

namespace {
// The built-in cap, for the keys whose cap is a word, and for any key with no layout at hand.
std::string_view BuiltInCap(eng::Key key) {
    using eng::Key;
    switch (key) {
        case Key::LeftShift:
        case Key::RightShift:
            return "Shift";
        case Key::LeftCtrl:
        case Key::RightCtrl:
            return "Ctrl";
        case Key::LeftAlt:
        case Key::RightAlt:
            return "Alt";
        case Key::Escape:
            return "Esc";
        case Key::Backspace:
            return "Back";
        case Key::Delete:
            return "Del";
        case Key::Insert:
            return "Ins";
        case Key::PageUp:
            return "PgUp";
        case Key::PageDown:
            return "PgDn";
        case Key::Slash:
            return "/";
        case Key::Backslash:
            return "\\";
        case Key::Comma:
            return ",";
        case Key::Period:
            return ".";
        case Key::Semicolon:
            return ";";
        case Key::Quote:
            return "'";
        case Key::Minus:
            return "-";
        case Key::Equals:
            return "=";
        case Key::LeftBracket:
            return "[";
        case Key::RightBracket:
            return "]";
        case Key::Backquote:
            return "`";
        // Letters, digits and the other keys without a case above take the platform's own name.
        default:
            return eng::KeyName(key);
    }
}

// The keys a layout prints its own character on: letters, digits and symbols.
bool PrintsACharacter(eng::Key key) {
    using eng::Key;
    // Both tests are range checks, so they rely on the declaration order of eng::Key: a key placed
    // inside either range counts as printing, wherever it sits on the keyboard.
    return (key >= Key::A && key <= Key::Digit9) || (key >= Key::Slash && key <= Key::Backquote);
}
}  // namespace

std::string KeyCapText(eng::Key key) {
    // Only printing keys ask the layout, so Shift or Esc keep their fixed word whatever label the
    // platform has for them. An empty label falls through to the table: Slash then gives "/".
    if (PrintsACharacter(key))
        if (std::string label = eng::KeyLabel(key); !label.empty()) return label;
    return std::string(BuiltInCap(key));
}

std::string_view PadCapText(eng::GamepadButton button) {
    using eng::GamepadButton;
    switch (button) {
        case GamepadButton::South:
            return "A";
        case GamepadButton::East:
            return "B";
        case GamepadButton::West:
            return "X";
        case GamepadButton::North:
            return "Y";
        case GamepadButton::LeftShoulder:
            return "LB";
        case GamepadButton::RightShoulder:
            return "RB";
        case GamepadButton::LeftTrigger:
            return "LT";
        case GamepadButton::RightTrigger:
            return "RT";
        case GamepadButton::DpadUp:
            return "Up";
        case GamepadButton::DpadDown:
            return "Down";
        case GamepadButton::DpadLeft:
            return "Left";
        case GamepadButton::DpadRight:
            return "Right";
        case GamepadButton::LeftStick:
            return "LS";
        case GamepadButton::RightStick:
            return "RS";
        default:
            return eng::GamepadButtonName(button);
    }
}

// Whatever is not a keyboard binding is read as a pad button, so a further kind of device would
// need its own branch here.
std::string CapText(const eng::InputBinding& control) {
    return control.device == eng::InputBinding::Device::Keyboard
               ? KeyCapText(control.key)
               : std::string(PadCapText(control.button));
}

// Bindings are tried in their stored order and the first keyboard one wins. With a pad button,
// then W, then Space bound, the result is the cap of W, and Space is not mentioned.
std::string KeyCapOf(const eng::InputAction& action) {
    for (const eng::InputBinding& b : action.bindings())
        if (b.device == eng::InputBinding::Device::Keyboard) return KeyCapText(b.key);
    return {};
}

// Only picks the bindings; the overload below does the reading, so stored bindings and ones being
// tried out get their caps in the same way.
SideKeyCaps KeyCapsOf(Side side) {
    return KeyCapsOf(side, InputBindings::ForSide(side));
}

SideKeyCaps KeyCapsOf(Side side, const eng::InputActionAsset& bindings) {
    // This copy is only read: its maps start disabled and are not enabled here. It is destroyed on
    // return, which is fine because KeyCapOf hands back strings of its own. The bindings given
    // must hold all the maps and actions, or building the copy aborts the program.
    PlayerInputActions actions(bindings);
    auto& keys = actions.FighterControlsKeyboard();
    auto& player = actions.PlayerControls();
    const bool left = side == Side::left;
    // The values fill SideKeyCaps by position: spawn, jump, shoot, use, switch. All five are
    // strings, so a changed order here or in the struct would still compile and put the wrong text
    // on the caps.
    return {KeyCapOf(left ? player.SpawnLeft : player.SpawnRight),
            KeyCapOf(left ? keys.JumpLeft : keys.JumpRight),
            KeyCapOf(left ? keys.ShootLeft : keys.ShootRight),
            KeyCapOf(left ? keys.UseSupershotLeft : keys.UseSupershotRight),
            KeyCapOf(left ? keys.SwitchSupershotLeft : keys.SwitchSupershotRight)};
}

}  // namespace cd
