#pragma once
// The "+N" coins pop-up where coins were earned; its animation removes it when it is over.
#include <string_view>

#include "core/coins_crate.h"
#include "platform/animation/animator.h"
#include "platform/component.h"
#include "platform/links.h"
#include "ui/world_label.h"

namespace cd {

class CoinsEarnedEffect : public eng::Component,
                          public ICoinsEarnedEffect,
                          public eng::AnimationEventReceiver {
  public:
    static constexpr std::string_view kShowState = "Show";
    // The rich-text icon of a coin.
    static constexpr std::string_view kCoinTag = "<sprite=1>";

    WorldLabel* amountText = nullptr;
    eng::Animator* animator = nullptr;
    void DeclareLinks(eng::Links& links) const override {
        links.Need("amountText", amountText);
        links.Need("animator", animator);
    }

    void Init(float amount) override;
    void ON_DONE_SHOWING();

    bool OnAnimationEvent(std::string_view name) override;

  protected:
    void OnCreate() override;
};

}  // namespace cd
