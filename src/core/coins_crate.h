#pragma once
// The coins payload of a crate: breaking it pays coins into the bank, whoever broke it, shows
// the coins where they were earned, and counts towards the breaker's next supershot.
#include "core/crate_payload.h"
#include "core/match_context.h"
#include "core/side.h"
#include "core/variables.h"
#include "platform/component.h"
#include "platform/event.h"
#include "platform/links.h"
#include "platform/scene.h"

namespace cd {

// The coins pop-up as the crates see it: shown at once with the amount paid.
class ICoinsEarnedEffect {
  public:
    virtual ~ICoinsEarnedEffect() = default;
    virtual void Init(float amount) = 0;
};

class CoinsCrate : public CratePayload {
  public:
    // Raised with the side of the fighter that broke a coins crate.
    static eng::Event<Side>& coinsCrateDestroyedEvent() {
        return MatchContext::Current().coinsCrateDestroyedEvent;
    }

    const eng::Template* coinsEarnedEffectInst = nullptr;
    FloatVariable* coinsMultiplierRef = nullptr;
    void DeclareLinks(eng::Links& links) const override {
        CratePayload::DeclareLinks(links);
        links.Need("coinsEarnedEffectInst", coinsEarnedEffectInst);
        links.Need("coinsMultiplierRef", coinsMultiplierRef);
    }

  protected:
    void onDestoyed(eng::Entity* damager) override;
};

}  // namespace cd
