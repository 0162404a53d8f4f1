#pragma once
// The sniper's swinging gun: it sways up and down on its own, so a player times the shot
// rather than aims it.
#include "platform/component.h"
#include "platform/links.h"

namespace cd {

class FighterSniper final : public eng::Component {
  public:
    eng::Entity* gunTr = nullptr;
    float rotateSpeed = 1;   // radians of the swing's phase per game second
    float rotateAngle = 30;  // degrees each way
    void DeclareLinks(eng::Links& links) const override { links.Need("gunTr", gunTr); }

  protected:
    void OnFrame() override;
};

}  // namespace cd
