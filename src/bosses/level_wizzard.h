#pragma once
// The wizard's arena answers its stages: two platforms circle during stage 3, and the two
// stage-5 platforms are hidden until that stage shows them.
#include "platform/component.h"
#include "platform/links.h"

namespace cd {

class CirclePlatformMover;

class LevelWizzard : public eng::Component {
  public:
    CirclePlatformMover* stage3PlatformMoverLeft = nullptr;
    CirclePlatformMover* stage3PlatformMoverRight = nullptr;
    eng::Entity* stage5TopPlatformLeft = nullptr;
    eng::Entity* stage5TopPlatformRight = nullptr;
    void DeclareLinks(eng::Links& links) const override {
        links.Need("stage3PlatformMoverLeft", stage3PlatformMoverLeft);
        links.Need("stage3PlatformMoverRight", stage3PlatformMoverRight);
        links.Need("stage5TopPlatformLeft", stage5TopPlatformLeft);
        links.Need("stage5TopPlatformRight", stage5TopPlatformRight);
    }

  protected:
    void OnCreate() override;
    void OnEnable() override;

  private:
    void ForEachMover(void (CirclePlatformMover::*call)());
};

}  // namespace cd
