#include "bosses/boss_soldier.h"

namespace cd {

void BossSoldier::OnStart() {
    OverwriteJumpAndShootWaits({.minWaitShootTime = 3, .maxWaitShootTime = 5.5f});
    BossFighter::OnStart();
}

}  // namespace cd
