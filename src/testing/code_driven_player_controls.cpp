/*
 * Asks for spawns on a random delay and equips each new fighter with a code-driven input.
 * Switching spawning on or off drops the current wait, so each switch-on draws a fresh delay.
 */
#include "testing/code_driven_player_controls.h"

#include "content/match_assets.h"
#include "platform/entity.h"
#include "platform/random.h"
#include "platform/time.h"
#include "testing/aiming_fighter_input.h"

namespace cd {

void CodeDrivenPlayerControls::SetSpawnEnabled(bool on) {
    spawnEnabled_ = on;
    wait_ = -1;
}

IFighterInput& CodeDrivenPlayerControls::AttachFighterInput(eng::Entity& fighter, Side side) {
    CodeDrivenFighterInput& input = aiming ? fighter.AddComponent<AimingFighterInput>()
                                           : fighter.AddComponent<CodeDrivenFighterInput>();
    input.autoplay = !aiming;
    input.rhythm = rhythm;
    input.supershotSlot = &content::Slots(side).current;
    return input;
}

void CodeDrivenPlayerControls::OnFrame() {
    if (!spawnEnabled_) return;
    // Also draws the retry delay: wait_ stays below zero after a press, so if spawning is still
    // enabled next frame, a new wait begins.
    if (wait_ < 0) wait_ = eng::Random::Range(minRespawnDelay, maxRespawnDelay);
    wait_ -= eng::Time::deltaTime;
    // A press the Player cannot take yet (the arena still loading) is tried again later.
    if (wait_ < 0) spawnPressedEvent.Raise();
}

}  // namespace cd
