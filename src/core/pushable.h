#pragma once
// A body that hits may knock sideways, with a capped impulse.
#include "platform/component.h"
#include "platform/links.h"
#include "platform/math.h"

namespace eng {
class Rigidbody;
}

namespace cd {

class Pushable : public eng::Component {
  public:
    eng::Rigidbody* rbody = nullptr;
    void DeclareLinks(eng::Links& links) const override { links.Need("rbody", rbody); }
    float maxPushForce = 6;

    void Push(eng::Vec2 force);

  protected:
    void OnCreate() override;
};

}  // namespace cd
