#include "bosses/boss_soldier.h"

namespace cd {

void BossSoldier::OnStart() {
    OverwriteJumpAndShootWaits({.minWaitShootTime = 2, .maxWaitShootTime = 4});
    BossFighter::OnStart();
}

}  // namespace cd
