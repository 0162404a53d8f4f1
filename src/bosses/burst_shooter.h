#pragma once
// The burst weapons: one family that shares the reload and the spread rule and differs only
// in how many projectiles a burst fires, the pause after each, and whether the shoot point is
// aimed at the person's fighter every frame.
//   BossFoxShooter      1, aimed 2.4 above the person    BossNinjaShooter  1, aimed at the person
//   BossWizzardShooter  2, 0.4 s apart                   KidShooter        2, 0.4 s apart
//   SoldierShooter      3, bulletDelay apart
#include <optional>

#include "core/reloading_weapon.h"
#include "core/variables.h"
#include "platform/links.h"
#include "platform/math.h"

namespace cd {

// Projectiles leave from the shoot point's position along its right axis.
class BurstShooter : public ReloadingWeapon {
  public:
    // Starts a burst whose first projectile leaves at once. The reload counts from its start.
    bool AttemptToShoot() override;

  protected:
    // The member's shape. A pause of 0 waits one frame.
    struct Burst {
        int projectiles = 1;
        float pause = 0;
    };
    explicit BurstShooter(Burst burst) : burst_(burst) {}
    virtual float Pause() const { return burst_.pause; }
    // Members that aim give the point their shoot point turns to each frame.
    virtual std::optional<eng::Vec2> AimPoint() const { return std::nullopt; }

    void OnFrame() override;

  private:
    eng::Routine Fire();
    float Spread() const;

    Burst burst_;
};

// Single shots aimed at the person's fighter; `playerPositionRef` is its published position.
class AimingShooter : public BurstShooter {
  public:
    Vector3Variable* playerPositionRef = nullptr;

  protected:
    explicit AimingShooter(float aimAbove) : BurstShooter({1, 0}), aimAbove_(aimAbove) {}
    std::optional<eng::Vec2> AimPoint() const override;

  private:
    float aimAbove_;
};

// Aims above the person, so its shots drop in over a ledge's edge.
class BossFoxShooter final : public AimingShooter {
  public:
    BossFoxShooter() : AimingShooter(2.4f) {}
};

class BossNinjaShooter final : public AimingShooter {
  public:
    BossNinjaShooter() : AimingShooter(0) {}
};

class BossWizzardShooter final : public BurstShooter {
  public:
    BossWizzardShooter() : BurstShooter({2, 0.4f}) {}
};

class KidShooter final : public BurstShooter {
  public:
    KidShooter() : BurstShooter({2, 0.4f}) {}
};

class SoldierShooter final : public BurstShooter {
  public:
    float bulletDelay = 0.5f;  // seconds after each projectile
    SoldierShooter() : BurstShooter({3, 0}) {}

  protected:
    float Pause() const override { return bulletDelay; }
};

}  // namespace cd
