/*
 * Replaces the shot waits, then runs the base boss's start.
 */
#include "bosses/boss_soldier.h"

namespace cd {

void BossSoldier::OnStart() {
    OverwriteJumpAndShootWaits({.minWaitShootTime = 1.9f, .maxWaitShootTime = 3.8f});
    BossFighter::OnStart();
}

}  // namespace cd
