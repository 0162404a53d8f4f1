#pragma once
// The basic weapon: one projectile per shot, a reload time and a random vertical spread.
#include "core/shooter_interface.h"
#include "platform/component.h"
#include "platform/scene.h"

namespace cd {

class ReloadingIndicator;

class Shooter : public eng::Component, public IShooter {
public:
    eng::Entity* view = nullptr;        // its right direction is the shooting direction
    eng::Entity* shootPosTr = nullptr;  // the muzzle
    const eng::Template* projectileInst = nullptr;
    float nextShootTime = 0;  // game seconds
    ReloadingIndicator* reloadingIndicator = nullptr;
    const FighterStats* stats = nullptr;

    void InitStats(const FighterStats* s) override { stats = s; }
    bool AttemptToShoot() override;

    bool CanShoot() const;
    float Reloading01() const;

protected:
    void OnCreate() override;
    void OnFrame() override;
};

}  // namespace cd
