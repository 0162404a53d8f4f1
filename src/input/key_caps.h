#pragma once
// What the key caps on screen say, read from the bindings, so rebinding a key changes its
// cap too, in the letters of the player's keyboard layout.
#include <string>
#include <string_view>

#include "core/side.h"
#include "input/player_input_actions.h"

namespace cd {

// The text on a key's cap: short words for the keys that print none ("Shift", "Ctrl", "Esc"),
// and for the others what the active layout prints there (the key at Q's place reads "A" on a
// French keyboard), or the key's US letter or symbol ("/") when no layout is known.
std::string KeyCapText(eng::Key key);

// A pad button's cap: "A", "B", "X", "Y" for the face buttons (their usual letters), short
// words for the rest ("LB", "Up").
std::string_view PadCapText(eng::GamepadButton button);

// The cap of a control of either kind.
std::string CapText(const eng::InputBinding& control);

// The cap of the action's first keyboard binding; empty when only a pad drives it.
std::string KeyCapOf(const eng::InputAction& action);

// The caps of the keys one side's person plays with.
struct SideKeyCaps {
    std::string spawn;
    std::string jump;
    std::string shoot;
    std::string useSupershot;
    std::string switchSupershot;
};
// From the players' bindings (stored, else the defaults), or from the bindings given.
SideKeyCaps KeyCapsOf(Side side);
SideKeyCaps KeyCapsOf(Side side, const eng::InputActionAsset& bindings);

}  // namespace cd
