#include "bosses/boss_soldier.h"

namespace cd {

void BossSoldier::OnStart() {
    StartWith({.minWaitJumpTime = 0.4f,
               .maxWaitJumpTime = 1,
               .maxExtraWaitTime = 3,
               .minWaitShootTime = 3,
               .maxWaitShootTime = 5.5f});
}

}  // namespace cd
