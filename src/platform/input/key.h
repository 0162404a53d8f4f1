#pragma once
// Keyboard keys and gamepad buttons as the game knows them, free of SDL. Names are stable text
// so action descriptions can bind them as data ("X", "LeftShift", "South", "DpadUp"). A key is
// a place on the keyboard (its US name), whatever the layout prints on it. The numbers are kept
// in players' stored bindings: new keys and buttons go just before Count, never in between.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

enum class Key : std::uint8_t {
    Unknown,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Digit0,
    Digit1,
    Digit2,
    Digit3,
    Digit4,
    Digit5,
    Digit6,
    Digit7,
    Digit8,
    Digit9,
    Left,
    Right,
    Up,
    Down,
    Space,
    Enter,
    Escape,
    Tab,
    Backspace,
    Delete,
    Insert,
    Home,
    End,
    PageUp,
    PageDown,
    LeftShift,
    RightShift,
    LeftCtrl,
    RightCtrl,
    LeftAlt,
    RightAlt,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    Slash,
    Backslash,
    Comma,
    Period,
    Semicolon,
    Quote,
    Minus,
    Equals,
    LeftBracket,
    RightBracket,
    Backquote,
    Count
};

enum class GamepadButton : std::uint8_t {
    South,  // A on an Xbox layout: the lowest face button
    East,   // B
    West,   // X
    North,  // Y
    LeftShoulder,
    RightShoulder,
    LeftTrigger,  // analogue triggers read as buttons past half travel
    RightTrigger,
    DpadUp,
    DpadDown,
    DpadLeft,
    DpadRight,
    Start,
    Back,
    LeftStick,  // stick clicks
    RightStick,
    Guide,
    Count
};

constexpr int kKeyCount = static_cast<int>(Key::Count);
constexpr int kGamepadButtonCount = static_cast<int>(GamepadButton::Count);

std::string_view KeyName(Key key);
std::optional<Key> ParseKey(std::string_view name);  // case-insensitive; "/" is Slash too
// What the active keyboard layout prints on the key ("A" for Key::Q on a French keyboard), as
// the backend that reads the keyboard says; empty when none is installed (headless runs).
std::string KeyLabel(Key key);
using KeyLabeller = std::string (*)(Key);
void InstallKeyLabeller(KeyLabeller labeller);

std::string_view GamepadButtonName(GamepadButton button);
std::optional<GamepadButton> ParseGamepadButton(std::string_view name);  // also "A", "B"...

}  // namespace eng
