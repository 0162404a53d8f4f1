#pragma once
// What every weapon shares: its shoot point, its projectile, the fighter's stats it reads, and
// the reload that gates each shot and shows on the fighter's reloading indicator. The basic
// shooter and the bosses' burst weapons differ only in what one shot fires.
#include "core/shooter_interface.h"
#include "platform/component.h"
#include "platform/links.h"
#include "platform/scene.h"

namespace cd {

class ReloadingIndicator;

class ReloadingWeapon : public eng::Component, public IShooter {
  public:
    eng::Entity* shootPosTr = nullptr;  // the muzzle
    const eng::Template* projectileInst = nullptr;
    float nextShootTime = 0;  // game seconds; 0 so the first attempt fires
    ReloadingIndicator* reloadingIndicator = nullptr;
    const FighterStats* stats = nullptr;
    void DeclareLinks(eng::Links& links) const override {
        links.Need("shootPosTr", shootPosTr);
        links.Need("projectileInst", projectileInst);
        links.Need("reloadingIndicator", reloadingIndicator);
        links.Need("stats", stats);
    }

    void InitStats(const FighterStats* s) override { stats = s; }

    bool CanShoot() const;
    float Reloading01() const;

  protected:
    void OnCreate() override;
    void OnFrame() override;
    // After a shot: the reload counts from now, and the indicator shows it.
    void StartReload();
};

}  // namespace cd
