#pragma once
// The basic weapon: one projectile per shot, a reload time and a random vertical spread.
#include "core/reloading_weapon.h"
#include "platform/links.h"

namespace cd {

class Shooter : public ReloadingWeapon {
  public:
    eng::Entity* view = nullptr;  // its right direction is the shooting direction
    void DeclareLinks(eng::Links& links) const override {
        ReloadingWeapon::DeclareLinks(links);
        links.Need("view", view);
    }

    bool AttemptToShoot() override;
};

}  // namespace cd
