#include "input/key_caps.h"

namespace cd {

std::string_view KeyCapText(eng::Key key) {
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
        default:
            return eng::KeyName(key);
    }
}

std::string_view KeyCapOf(const eng::InputAction& action) {
    for (const eng::InputBinding& b : action.bindings())
        if (b.device == eng::InputBinding::Device::Keyboard) return KeyCapText(b.key);
    return {};
}

SideKeyCaps KeyCapsOf(Side side, const eng::InputActionAsset& bindings) {
    PlayerInputActions actions(bindings);
    auto& keys = actions.FighterControlsKeyboard();
    auto& player = actions.PlayerControls();
    const bool left = side == Side::left;
    return {KeyCapOf(left ? player.SpawnLeft : player.SpawnRight),
            KeyCapOf(left ? keys.JumpLeft : keys.JumpRight),
            KeyCapOf(left ? keys.ShootLeft : keys.ShootRight),
            KeyCapOf(left ? keys.UseSupershotLeft : keys.UseSupershotRight),
            KeyCapOf(left ? keys.SwitchSupershotLeft : keys.SwitchSupershotRight)};
}

}  // namespace cd
