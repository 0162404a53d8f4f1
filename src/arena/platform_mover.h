#pragma once
// Moves a platform around a closed loop of waypoints, for as long as the platform exists.
#include <cstddef>
#include <vector>

#include "arena/moving_platform.h"
#include "platform/entity.h"

namespace cd {

class PlatformMover : public MovingPlatform {
  public:
    // Visited in this order, then from the first again.
    std::vector<eng::Entity*> positionTrs;

  protected:
    bool StartsByItself() const override { return !positionTrs.empty(); }
    void BeginLoop() override;
    eng::Vec2 NextTarget() override;

  private:
    std::size_t index_ = 0;
};

}  // namespace cd
