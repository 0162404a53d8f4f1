#pragma once
// A decorative crate outside the matches: it breaks when it lands on a platform, showing a
// coins pop-up and its pieces. It pays no coins.
#include <vector>

#include "platform/component.h"
#include "platform/links.h"

namespace cd {

class IntroCrate : public eng::Component {
  public:
    eng::Entity* view = nullptr;
    // A child pop-up (an ICoinsEarnedEffect) and inactive child pieces with bodies.
    eng::Entity* _coinsEarnedEffect = nullptr;
    void DeclareLinks(eng::Links& links) const override {
        links.Need("_coinsEarnedEffect", _coinsEarnedEffect);
    }
    std::vector<eng::Entity*> debris;

    // Landings at or below this height break silently.
    static constexpr float kShowBelowY = -5.36f;

  protected:
    void OnTriggerBegin(eng::Collider& other) override;
};

}  // namespace cd
