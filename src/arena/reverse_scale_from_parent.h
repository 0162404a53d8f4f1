#pragma once
// Keeps its entity the same size while its parent is scaled in x and y (a sign on a squashing
// platform), by undoing each frame's change of the parent's scale.
#include "platform/component.h"
#include "platform/math.h"

namespace cd {

class ReverseScaleFromParent : public eng::Component {
  public:
    eng::Vec2 myInitialScale{1, 1};
    eng::Vec2 parentInitialScale{1, 1};
    eng::Vec2 parentScaleLastFrame{1, 1};

  protected:
    void OnStart() override;
    void OnFrame() override;
};

}  // namespace cd
