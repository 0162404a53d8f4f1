#pragma once
// The soldier: the base brain with long waits between shots, which its bursts make up for.
#include "bosses/boss_fighter.h"

namespace cd {

class BossSoldier final : public BossFighter {
  protected:
    void OnStart() override;
};

}  // namespace cd
