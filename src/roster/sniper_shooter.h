#pragma once
// The sniper's weapon: an instant hit along a ray from the gun. The shot passes through
// whatever has no health (platforms, walls, props) and stops at the first thing that has one,
// a fighter or a crate, within `kRange`. A beam is drawn up to where it stopped.
#include "core/reloading_weapon.h"
#include "platform/links.h"
#include "platform/math.h"

namespace cd {

class SniperShooter final : public ReloadingWeapon {
  public:
    static constexpr float kRange = 40;
    static constexpr float kShakeForce = 0.2f;
    static constexpr float kShakeDuration = 0.1f;

    const eng::Template* shootEffectInst = nullptr;  // the beam, drawn along its right axis
    void DeclareLinks(eng::Links& links) const override {
        links.Need("shootPosTr", shootPosTr);
        links.Need("shootEffectInst", shootEffectInst);
        links.Need("reloadingIndicator", reloadingIndicator);
        links.Need("stats", stats);
    }

    bool AttemptToShoot() override;

  private:
    // Hurts the first thing with a health along the ray; where the shot stopped.
    eng::Vec2 Fire(eng::Vec2 from, eng::Vec2 dir);
    void DrawBeam(eng::Vec2 from, eng::Vec2 dir, float length);
};

}  // namespace cd
