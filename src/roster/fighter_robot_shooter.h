#pragma once
// The robot fighter's weapon: each shot is a laser attached to the fighter, so it sweeps with
// it as it moves. It plays no sound itself: the laser's own animation has its sound.
#include "core/reloading_weapon.h"
#include "platform/links.h"

namespace cd {

class FighterRobotShooter final : public ReloadingWeapon {
  public:
    const eng::Template* laserInst = nullptr;  // a FighterRobotLaser template
    void DeclareLinks(eng::Links& links) const override {
        links.Need("shootPosTr", shootPosTr);
        links.Need("laserInst", laserInst);
        links.Need("reloadingIndicator", reloadingIndicator);
        links.Need("stats", stats);
    }

    bool AttemptToShoot() override;
};

}  // namespace cd
