#pragma once
// The screen-side flash of a hurt side: shown for a few frames on each hit.
#include "core/side.h"
#include "platform/component.h"
#include "platform/links.h"

namespace cd {

class DamageFlash : public eng::Component {
  public:
    Side side = Side::left;
    eng::Entity* flashDamageTr = nullptr;
    void DeclareLinks(eng::Links& links) const override {
        links.Need("flashDamageTr", flashDamageTr);
    }

  protected:
    void OnEnable() override;

  private:
    eng::Routine FlashRoutine();
};

}  // namespace cd
