#pragma once
// The sniper's sight: a thin line from its shoot point to where it aims, faint while the aim
// trails the fighter and bright once it is on, the moment to move. Hidden while the sniper's
// input is off (dead, or the match over).
#include "platform/component.h"
#include "platform/links.h"
#include "platform/math.h"

namespace eng {
class LineRenderer;
}

namespace cd {

class BossSniper;

class SniperSight final : public eng::Component {
  public:
    const BossSniper* sniper = nullptr;
    eng::LineRenderer* line = nullptr;
    void DeclareLinks(eng::Links& links) const override {
        links.Need("sniper", sniper);
        links.Need("line", line);
    }
    eng::Color trackingColor = eng::Color::White().WithAlpha(0.3f);
    eng::Color onTargetColor = eng::Color::White();
    float trackingWidth = 0.04f;
    float onTargetWidth = 0.07f;

  protected:
    void OnLateFrame() override;
};

}  // namespace cd
