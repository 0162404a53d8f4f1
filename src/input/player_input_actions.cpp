/*
 * Loads the packaged input description and builds live copies of it, or of other bindings, with
 * maps and actions found by name. Every constructor ends in the one that takes an asset, which
 * makes the copy and then lets the three views bind references into it. A missing description, map
 * or action is logged and aborts the program, so a finished object has no unbound action.
 */
#include "input/player_input_actions.h"

#include <cstdlib>
#include <string>

#include "input/input_bindings.h"
#include "platform/log.h"
#include "platform/resources.h"

namespace cd {

namespace {
// Being noreturn, it lets callers use a pointer straight after their null check without another
// branch.
[[noreturn]] void Fatal(const std::string& what) {
    eng::Log::Error(what);
    std::abort();
}
}  // namespace

const eng::InputActionAsset& PlayerInputActions::Description() {
    // Parsed on the first call only; later calls return the same object, which lives until the
    // program ends.
    static const eng::InputActionAsset asset = [] {
        const std::string* text = eng::Resources::Find("PlayerInputActions");
        if (!text) Fatal("the input description \"PlayerInputActions\" is not packaged");
        auto parsed = eng::InputActionAsset::FromJson(*text);
        if (!parsed) Fatal("the input description \"PlayerInputActions\" is malformed");
        return *parsed;
    }();
    return asset;
}

// The view keeps a pointer into the copy, so it must not be used after the copy is gone.
PlayerInputActions::MapActions::MapActions(eng::InputActions& copy, const char* mapName)
    : map_(copy.FindMap(mapName)) {
    if (!map_) Fatal(std::string("input map \"") + mapName + "\" is missing");
}

eng::InputAction& PlayerInputActions::MapActions::Action(const char* actionName) const {
    eng::InputAction* action = map_->FindAction(actionName);
    if (!action) Fatal(std::string("input action \"") + actionName + "\" is missing");
    return *action;
}

// The base class is built first, so map_ is already found when Action looks up each name. The
// names must match the description's text exactly.
PlayerInputActions::FighterControlsKeyboardActions::FighterControlsKeyboardActions(
    eng::InputActions& copy)
    : MapActions(copy, "Fighter Controls Keyboard"),
      JumpLeft(Action("Jump Left")),
      ShootLeft(Action("Shoot Left")),
      JumpRight(Action("Jump Right")),
      ShootRight(Action("Shoot Right")),
      UseSupershotLeft(Action("Use Supershot Left")),
      UseSupershotRight(Action("Use Supershot Right")),
      SwitchSupershotLeft(Action("Switch Supershot Left")),
      SwitchSupershotRight(Action("Switch Supershot Right")) {}

PlayerInputActions::FighterControlsGamepadActions::FighterControlsGamepadActions(
    eng::InputActions& copy)
    : MapActions(copy, "Fighter Controls Gamepad"),
      Jump(Action("Jump")),
      Shoot(Action("Shoot")),
      UseSupershot(Action("Use Supershot")),
      SwitchSupershot(Action("Switch Supershot")) {}

PlayerInputActions::PlayerControlsActions::PlayerControlsActions(eng::InputActions& copy)
    : MapActions(copy, "Player Controls"),
      SpawnLeft(Action("Spawn Left")),
      SpawnRight(Action("Spawn Right")) {}

PlayerInputActions::PlayerInputActions() : PlayerInputActions(Description()) {}

// Members are built in the order the header declares them, not the order written here. copy_ must
// stay declared above the three views, or they would search a copy that does not exist yet.
PlayerInputActions::PlayerInputActions(const eng::InputActionAsset& description)
    : copy_(description), keyboard_(copy_), gamepad_(copy_), player_(copy_) {}

PlayerInputActions::PlayerInputActions(Side side)
    : PlayerInputActions(InputBindings::ForSide(side)) {
    // Without this each side's copy would answer to any pad, and one pad would drive both
    // fighters.
    SetGamepad(side == Side::left ? 0 : 1);
}

PlayerInputActions::~PlayerInputActions() = default;

}  // namespace cd
