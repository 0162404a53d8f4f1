/*
 * Runs the base boss each frame and, once a randomly drawn deadline has passed, flips the
 * fighter's gravity and draws the next.
 */
#include "bosses/boss_ninja.h"

#include "core/fighter.h"
#include "platform/random.h"
#include "platform/time.h"

namespace cd {

void BossNinja::OnCreate() {
    BossFighter::OnCreate();
    fighter = GetComponent<Fighter>();
}

void BossNinja::OnStart() {
    OverwriteJumpAndShootWaits({.maxWaitShootTime = 1.1f});
    BossFighter::OnStart();
    // Left at 0, nextSwitchTime would turn the ninja over on its first frame.
    CalcNextSwitchTime();
}

void BossNinja::OnFrame() {
    BossFighter::OnFrame();
    if (eng::Time::time > nextSwitchTime) {
        SwitchGravity();
        CalcNextSwitchTime();
    }
}

void BossNinja::CalcNextSwitchTime() {
    // Counted from now, not from the deadline just passed: at 10 s a draw of 4 gives 14.
    nextSwitchTime = eng::Time::time + eng::Random::Range(minWaitSwitchTime, maxWaitSwitchTime);
}

// The fighter turns upside down with its gravity, keeping its facing, and its jumps follow.
void BossNinja::SwitchGravity() {
    if (!fighter) return;
    fighter->SetGravityInverted(!fighter->IsGravityInverted());
    if (switchVfx) scene().Instantiate(*switchVfx, entity().Position());
}

}  // namespace cd
