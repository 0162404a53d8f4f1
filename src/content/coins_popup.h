#pragma once
// The coins pop-up where coins were earned: "+N" with a coin, rising and fading, then gone.
// Stands in for the HUD's animated pop-up where a scene has none of its own.
#include <string>

#include "core/coins_crate.h"
#include "platform/component.h"
#include "platform/graphics/draw_list.h"

namespace cd {

class CoinsPopup : public eng::Component, public eng::Drawable, public ICoinsEarnedEffect {
  public:
    float lifetime = 0.9f;
    float riseSpeed = 1.6f;  // units per second

    std::string text;  // "+2"

    void Init(float amount) override;
    void Collect(eng::DrawList& list) const override;

  protected:
    void OnFrame() override;

  private:
    float age_ = 0;
    bool shown_ = false;
};

}  // namespace cd
