#pragma once
// Turns its fighter upside down while the wizard's stage 5 is on and upright otherwise,
// whenever the fighter was made. The wizard gives one to every fighter of its match.
#include "platform/component.h"
#include "platform/links.h"

namespace eng {
class Rigidbody;
}

namespace cd {

class Fighter;

class BossWizzardGravityListener : public eng::Component {
  public:
    eng::Rigidbody* rbody = nullptr;
    Fighter* fighter = nullptr;
    void DeclareLinks(eng::Links& links) const override {
        links.Need("rbody", rbody);
        links.Need("fighter", fighter);
    }

    // Gives a listener to a fighter that has none.
    static void GiveTo(Fighter& fighter);

  protected:
    void OnCreate() override;
    void OnEnable() override;

  private:
    void Apply(bool inverted);
};

}  // namespace cd
