#pragma once
// The robot fighter: its shot is a laser that follows it. A press during the reload makes no
// sound (the laser's hum is its feedback), and the fighter keeps the laser it last fired.
#include "core/fighter.h"
#include "platform/handle.h"

namespace cd {

class FighterRobotLaser;

class FighterRobot final : public Fighter {
  public:
    FighterRobotLaser* currentLaser = nullptr;  // the laser of the last shot, while it plays

  protected:
    void onShootButtonDown() override;

  private:
    void OnLaserDone();

    eng::Subscription laserDoneSub_;
};

}  // namespace cd
