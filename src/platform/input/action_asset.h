#pragma once
// The description of a set of input actions, as data: named maps of named button actions,
// each bound to keys and gamepad buttons. Rebinding is a change of this data; owners build
// their own live copy from it (InputActions, input_actions.h).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/key.h"

namespace eng {

struct InputBinding {
    enum class Device : std::uint8_t { Keyboard, Gamepad } device = Device::Keyboard;
    Key key = Key::Unknown;
    GamepadButton button = GamepadButton::South;

    static InputBinding OfKey(Key k) { return {Device::Keyboard, k, {}}; }
    static InputBinding OfButton(GamepadButton b) { return {Device::Gamepad, Key::Unknown, b}; }
    // "Keyboard/X", "Keyboard/LeftShift", "Keyboard//", "Gamepad/South", "Gamepad/DpadUp".
    static std::optional<InputBinding> Parse(std::string_view path);
    std::string Path() const;
    bool operator==(const InputBinding&) const = default;
};

struct InputActionDesc {
    std::string name;
    std::vector<InputBinding> bindings;
};

struct InputActionMapDesc {
    std::string name;
    std::vector<InputActionDesc> actions;
};

struct InputActionAsset {
    std::string name;
    std::vector<InputActionMapDesc> maps;

    // Reads {"name": ..., "maps": [{"name": ..., "actions": [{"name": ...,
    // "bindings": ["Keyboard/X", "Gamepad/South"]}]}]}. Malformed text or an unknown control
    // logs an error and gives nothing.
    static std::optional<InputActionAsset> FromJson(std::string_view text);
    std::string ToJson() const;
};

}  // namespace eng
