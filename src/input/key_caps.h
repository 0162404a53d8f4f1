#pragma once
// What the key caps on screen say, read from the bindings, so rebinding a key changes its
// cap too.
#include <string_view>

#include "core/side.h"
#include "input/player_input_actions.h"

namespace cd {

// The text on a key's cap: letters and digits as they are, symbols as themselves ("/"), and
// short words for the rest ("Shift", "Ctrl", "Esc").
std::string_view KeyCapText(eng::Key key);

// The cap of the action's first keyboard binding; empty when only a pad drives it.
std::string_view KeyCapOf(const eng::InputAction& action);

// The caps of the keys one side's person plays with.
struct SideKeyCaps {
    std::string_view spawn;
    std::string_view jump;
    std::string_view shoot;
    std::string_view useSupershot;
    std::string_view switchSupershot;
};
SideKeyCaps KeyCapsOf(Side side,
                      const eng::InputActionAsset& bindings = PlayerInputActions::Description());

}  // namespace cd
