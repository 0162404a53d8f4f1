#include "roster/fighter_robot.h"

#include "core/shooter_interface.h"
#include "platform/entity.h"
#include "roster/fighter_robot_laser.h"

namespace cd {

void FighterRobot::onShootButtonDown() {
    if (!shooter || !shooter->AttemptToShoot()) return;
    SetAnimTrigger(FighterAnim::kShoot);
    // With an older laser still playing this may be that one: the first in the hierarchy.
    currentLaser = entity().GetComponentInChildren<FighterRobotLaser>();
    if (currentLaser) laserDoneSub_ = currentLaser->doneEvent.Subscribe([this] { OnLaserDone(); });
}

void FighterRobot::OnLaserDone() {
    laserDoneSub_.Reset();
    currentLaser = nullptr;
}

}  // namespace cd
