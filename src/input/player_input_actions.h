#pragma once
// The game's keyboard and gamepad bindings: the action description "PlayerInputActions"
// (data, in assets/input/PlayerInputActions.json, so rebinding is a change of data), and a
// private live copy of its three maps with typed access. Every owner builds its own copy;
// all maps of a fresh copy are disabled.
#include <memory>

#include "core/side.h"
#include "platform/input/input_actions.h"

namespace cd {

class PlayerInputActions {
  public:
    // A view of one map of the copy.
    class MapActions {
      public:
        void Enable() { map_->Enable(); }
        void Disable() { map_->Disable(); }
        bool enabled() const { return map_->enabled(); }
        eng::InputActionMap& Get() const { return *map_; }

      protected:
        MapActions(eng::InputActions& copy, const char* mapName);
        eng::InputAction& Action(const char* actionName) const;

      private:
        eng::InputActionMap* map_;
    };

    class FighterControlsKeyboardActions : public MapActions {
      public:
        explicit FighterControlsKeyboardActions(eng::InputActions& copy);
        eng::InputAction& JumpLeft;
        eng::InputAction& ShootLeft;
        eng::InputAction& JumpRight;
        eng::InputAction& ShootRight;
        eng::InputAction& UseSupershotLeft;
        eng::InputAction& UseSupershotRight;
        eng::InputAction& SwitchSupershotLeft;
        eng::InputAction& SwitchSupershotRight;
    };

    class FighterControlsGamepadActions : public MapActions {
      public:
        explicit FighterControlsGamepadActions(eng::InputActions& copy);
        eng::InputAction& Jump;
        eng::InputAction& Shoot;
        eng::InputAction& UseSupershot;
        eng::InputAction& SwitchSupershot;
    };

    class PlayerControlsActions : public MapActions {
      public:
        explicit PlayerControlsActions(eng::InputActions& copy);
        eng::InputAction& SpawnLeft;
        eng::InputAction& SpawnRight;
    };

    // The packaged description; a missing or malformed one is a fatal build fault.
    static const eng::InputActionAsset& Description();

    PlayerInputActions();
    // A copy of other bindings with the same maps and actions (a rebinding being tried out).
    explicit PlayerInputActions(const eng::InputActionAsset& description);
    // A side's copy: the players' bindings (input_bindings.h), and the side's own pad (the
    // first pad drives the left side, the second the right).
    explicit PlayerInputActions(Side side);
    ~PlayerInputActions();
    PlayerInputActions(const PlayerInputActions&) = delete;
    PlayerInputActions& operator=(const PlayerInputActions&) = delete;

    FighterControlsKeyboardActions& FighterControlsKeyboard() { return keyboard_; }
    FighterControlsGamepadActions& FighterControlsGamepad() { return gamepad_; }
    PlayerControlsActions& PlayerControls() { return player_; }

    void Enable() { copy_.Enable(); }
    void Disable() { copy_.Disable(); }
    // Which pad drives the gamepad actions (any pad by default).
    void SetGamepad(int index) { copy_.SetGamepad(index); }
    // Destroys the private copy: held actions are canceled and no handler runs again.
    void Dispose() { copy_.Dispose(); }

  private:
    eng::InputActions copy_;
    FighterControlsKeyboardActions keyboard_;
    FighterControlsGamepadActions gamepad_;
    PlayerControlsActions player_;
};

}  // namespace cd
