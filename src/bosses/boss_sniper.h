#pragma once
// The sniper: it turns a gun toward an aim point that trails the person's fighter, and fires
// only while that point is on the fighter, so a person who keeps moving is seldom shot and
// one who stands still is. It practically never jumps.
#include "bosses/boss_fighter.h"
#include "core/variables.h"
#include "platform/links.h"
#include "platform/math.h"

namespace cd {

class BossSniper final : public BossFighter {
  public:
    eng::Entity* gunTr = nullptr;       // turned toward the aim point; its right axis aims
    eng::Entity* shootPosTr = nullptr;  // the shoot point, a child of the gun on its barrel
    Vector3Variable* playerPositionRef = nullptr;
    void DeclareLinks(eng::Links& links) const override {
        links.Need("gunTr", gunTr);
        links.Need("shootPosTr", shootPosTr);
        links.Need("playerPositionRef", playerPositionRef);
    }
    // How fast the aim closes on the fighter: the share of the gap left after t seconds is
    // exp(-aimSpeed t).
    float aimSpeed = 1;
    eng::Vec3 aimTargetPos;  // the point the gun aims at, starting at the origin

    // The aim point is on the fighter.
    bool IsOnTarget() const;

  protected:
    void OnStart() override;
    void OnFrame() override;

  private:
    void FollowPlayer();
    void TurnGun();
};

}  // namespace cd
