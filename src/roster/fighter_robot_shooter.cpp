#include "roster/fighter_robot_shooter.h"

#include "core/fighter_stats.h"
#include "platform/entity.h"
#include "platform/random.h"
#include "platform/scene.h"
#include "roster/fighter_robot_laser.h"
#include "roster/spread.h"

namespace cd {

bool FighterRobotShooter::AttemptToShoot() {
    if (!CanShoot() || !stats || !laserInst) return false;
    eng::Entity& from = shootPosTr ? *shootPosTr : entity();
    // Two draws, so the beam strays more often a little than a lot.
    const eng::Vec2 dir = from.Right() + kWorldUp * Spread(*stats) + kWorldUp * Spread(*stats);
    eng::Entity& laser = scene().Instantiate(*laserInst, from.Position(), &entity());
    if (auto* beam = laser.GetComponent<FighterRobotLaser>()) beam->Init(&entity(), {dir, 0});
    StartReload();
    return true;
}

}  // namespace cd
