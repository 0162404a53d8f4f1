#pragma once
// The fox's gift: while a fox is in the arena every coins crate pays double. The multiplier is
// the match's shared one; the last fox to leave puts back the value the first one found.
#include "core/variables.h"
#include "platform/component.h"
#include "platform/links.h"

namespace cd {

class FighterFox final : public eng::Component {
  public:
    static constexpr float kCoinsMultiplier = 2;

    FloatVariable* coinsMultiplierRef = nullptr;
    void DeclareLinks(eng::Links& links) const override {
        links.Need("coinsMultiplierRef", coinsMultiplierRef);
    }

  protected:
    void OnStart() override;
    void OnDestroy() override;

  private:
    const FighterFox* OtherFox() const;

    bool raised_ = false;
    float found_ = 1;  // the multiplier before any fox raised it
};

}  // namespace cd
