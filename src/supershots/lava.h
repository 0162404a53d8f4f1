#pragma once
// A sheet of lava: it slides down from above the view until its lower edge hangs at the point
// it was given, stays a while, then rises away and is gone. It burns whatever with a Health
// enters it, on either side, by the supershot hit rule.
#include "platform/component.h"
#include "platform/event.h"
#include "platform/graphics/sprite_renderer.h"
#include "platform/links.h"
#include "platform/math.h"
#include "platform/routine.h"

namespace cd {

class Lava : public eng::Component {
  public:
    static constexpr float kNominalDamage = 2;
    static constexpr float kDescentSeconds = 3;
    static constexpr float kRiseSeconds = 1.4f;
    static constexpr float kParkMargin = 3;  // parked this far above the view, beyond its height

    // Raised as the lava starts to withdraw.
    eng::Event<> doneEvent;
    eng::SpriteRenderer* viewRend = nullptr;  // its drawn height sets the travel
    float duration = 5;
    void DeclareLinks(eng::Links& links) const override { links.Need("viewRend", viewRend); }
    eng::Vec2 topPos, bottomPos;

    void Init(eng::Vec2 lowerEdge);
    void selfDestroy();

  protected:
    void OnTriggerBegin(eng::Collider& other) override;

  private:
    eng::Routine Life();
    eng::Routine Slide(eng::Vec2 target, float seconds);
};

}  // namespace cd
