#pragma once
// The health payload of a crate: heals the one who broke it by one point.
#include "core/crate_payload.h"
#include "platform/links.h"
#include "platform/scene.h"

namespace cd {

class HealthCrate : public CratePayload {
  public:
    const eng::Template* healedEffectInst = nullptr;
    void DeclareLinks(eng::Links& links) const override {
        CratePayload::DeclareLinks(links);
        links.Need("healedEffectInst", healedEffectInst);
    }

  protected:
    void onDestoyed(eng::Entity* damager) override;
};

}  // namespace cd
