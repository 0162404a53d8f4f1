/*
 * Turns one side's spawn key, respawn button and wait-for-touch area into events. The key and the
 * respawn button both raise spawnPressedEvent, so listeners need not tell them apart.
 * SetSpawnEnabled switches only the key's action map, which starts disabled, and leaves the
 * on-screen buttons alone.
 */
#include "input/person_controls.h"

#include "core/player.h"
#include "input/input_button.h"
#include "input/player_fighter_input.h"
#include "input/player_input_actions.h"
#include "platform/entity.h"

namespace cd {

// Both are defined here because the header only forward-declares PlayerInputActions, and
// unique_ptr needs the complete type to destroy it.
PersonControls::PersonControls() = default;
PersonControls::~PersonControls() = default;

void PersonControls::OnCreate() {
    // The side is read once, here, so it must be set before OnCreate: a later change would keep
    // the old side's bindings and spawn action.
    actions_ = std::make_unique<PlayerInputActions>(side);
    auto& controls = actions_->PlayerControls();
    eng::InputAction& spawn = side == Side::left ? controls.SpawnLeft : controls.SpawnRight;
    spawnKeySub_ = spawn.startedEvent.Subscribe(
        [this](const eng::ActionContext&) { spawnPressedEvent.Raise(); });
}

void PersonControls::OnEnable() {
    if (respawnButton)
        Listen(respawnButton->pointerClickEvent, [this] { spawnPressedEvent.Raise(); });
    if (waitForTouchButton)
        Listen(waitForTouchButton->pointerDownEvent,
               [this] { Player::playerTouchedWaitForTouchEvent().Raise(side); });
}

void PersonControls::OnDestroy() {
    spawnKeySub_.Reset();
    if (actions_) actions_->Dispose();
}

void PersonControls::SetSpawnEnabled(bool on) {
    if (!actions_) return;
    if (on)
        actions_->PlayerControls().Enable();
    else
        actions_->PlayerControls().Disable();
}

bool PersonControls::SpawnEnabled() const {
    return actions_ && actions_->PlayerControls().enabled();
}

IFighterInput& PersonControls::AttachFighterInput(eng::Entity& fighter, Side) {
    return fighter.AddComponent<PlayerFighterInput>();
}

}  // namespace cd
