#pragma once
// The squid: the base brain unchanged, on its definition's timings.
#include "bosses/boss_fighter.h"

namespace cd {

class BossSquid final : public BossFighter {};

}  // namespace cd
