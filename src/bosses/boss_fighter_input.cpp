#include "bosses/boss_fighter_input.h"

#include "core/fighter.h"

namespace cd {

// Not ready until the person's fighter appears. This is already so when the component is
// made: clearing it later, on the first frame, would forget a fighter spawned in between.
void BossFighterInput::OnEnable() {
    Listen(Fighter::fighterCreatedEvent(), [this](Side s, Fighter* f) { onFighterCreated(s, f); });
    Listen(Fighter::fighterDiedEvent(), [this](Side s) { onFighterDied(s); });
}

void BossFighterInput::onFighterCreated(Side side, Fighter*) {
    if (side == Side::left) isPlayerReady = true;
}

void BossFighterInput::onFighterDied(Side side) {
    if (side == Side::left) isPlayerReady = false;
}

void BossFighterInput::JumpDown() {
    if (!Live()) return;
    isJumpDown = true;
    jumpButtonDownEvent.Raise();
}

void BossFighterInput::JumpUp() {
    if (!Live()) return;
    isJumpDown = false;
    jumpButtonUpEvent.Raise();
}

void BossFighterInput::Shoot() {
    if (Live()) shootButtonDownEvent.Raise();
}

void BossFighterInput::UseSupershot() {
    if (Live()) useSupershotEvent.Raise();
}

void BossFighterInput::SwitchSupershot() {
    if (Live()) switchSupershotEvent.Raise();
}

}  // namespace cd
