#pragma once
// The wizard's arena answers its stages: two platforms circle during stage 3, and the two
// stage-5 platforms are hidden until that stage shows them.
#include "platform/component.h"

namespace cd {

class CirclePlatformMover;

class LevelWizzard : public eng::Component {
  public:
    CirclePlatformMover* stage3PlatformMoverLeft = nullptr;
    CirclePlatformMover* stage3PlatformMoverRight = nullptr;
    eng::Entity* stage5TopPlatformLeft = nullptr;
    eng::Entity* stage5TopPlatformRight = nullptr;

  protected:
    void OnCreate() override;
    void OnEnable() override;

  private:
    void ForEachMover(void (CirclePlatformMover::*call)());
};

}  // namespace cd
