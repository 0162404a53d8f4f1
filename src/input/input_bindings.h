#pragma once
// The players' own bindings, kept in the stored settings over the packaged description
// "PlayerInputActions": one key for each action of the keyboard map (both halves share the
// keyboard) and one button for each action of the pad map, for each of the two pads. What is
// not stored is the packaged default, so a reset is a removal. The spawn controls follow the
// jump controls they share in the defaults, so rebinding a jump moves its spawn too.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/side.h"
#include "platform/input/action_asset.h"

namespace cd {

// Whose controls a binding belongs to: the keyboard, or the pad that drives one side (the first
// pad drives the left side, the second the right).
enum class BindingDevice : std::uint8_t { Keyboard, FirstPad, SecondPad };

BindingDevice PadOf(Side side);

namespace InputBindings {

// The actions a device rebinds, in the description's order: the keyboard map's eight, or the pad
// map's four.
std::vector<std::string> Actions(BindingDevice device);

// The control bound to the action now: the stored one, else the packaged default. Stored
// bindings that cannot be right (an unknown control, a reserved one, two actions on one
// control) are dropped for the whole device with a warning, and its defaults are used.
eng::InputBinding Current(BindingDevice device, std::string_view action);
eng::InputBinding Default(BindingDevice device, std::string_view action);

// Controls that keep their job whatever the bindings: Escape and the pad's Start pause and
// go back, F11 toggles fullscreen, the pad's Guide belongs to the system.
bool IsReserved(const eng::InputBinding& control);

// What a rebinding did. A control another action of the same device holds is swapped: that
// action takes the rebound action's old control, so every action keeps a control and two
// actions can trade theirs in one step.
struct Rebinding {
    enum class Outcome : std::uint8_t { Bound, Swapped, Unchanged, Reserved } outcome;
    std::string swappedAction = {};    // the action that took the old control (Swapped)
    eng::InputBinding swappedTo = {};  // that old control
};
// A control of the wrong device is a fault of the caller (the screen asks the right device).
Rebinding Rebind(BindingDevice device, std::string_view action, const eng::InputBinding& control);

// Every device back to the packaged defaults.
void ResetToDefaults();

// The packaged description with the stored bindings: the keyboard's, and the pad's of the
// side.
eng::InputActionAsset ForSide(Side side);

}  // namespace InputBindings
}  // namespace cd
