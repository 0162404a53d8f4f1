#pragma once
// Effects that remove themselves when their animation is over.
#include "platform/component.h"

namespace cd {

// The end of the effect's animation calls ON_ANIMATION_DONE; `lifetime` (> 0) stands for
// that call on effects whose animation has a fixed length.
class AnimatedEffect : public eng::Component {
  public:
    float lifetime = 0;
    void ON_ANIMATION_DONE();

  protected:
    void OnStart() override;
};

class HealedEffect : public eng::Component {
  public:
    float lifetime = 0;
    void ON_DONE_SHOWING();

  protected:
    void OnStart() override;
};

}  // namespace cd
