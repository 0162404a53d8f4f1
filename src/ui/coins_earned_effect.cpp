/*
 * Fills the label and starts the show animation, whose ON_DONE_SHOWING event then destroys the
 * entity, so the animation's length decides how long the pop-up stays.
 */
#include "ui/coins_earned_effect.h"

#include "ui/plain_number.h"

namespace cd {

void CoinsEarnedEffect::OnCreate() {
    animator = GetComponent<eng::Animator>();
}

void CoinsEarnedEffect::Init(float amount) {
    if (amountText) amountText->text = "+" + PlainNumber(amount) + std::string(kCoinTag);
    if (animator) animator->Play(kShowState, 0);
}

void CoinsEarnedEffect::ON_DONE_SHOWING() {
    entity().Destroy();
}

bool CoinsEarnedEffect::OnAnimationEvent(std::string_view name) {
    if (name != "ON_DONE_SHOWING") return false;
    ON_DONE_SHOWING();
    return true;
}

}  // namespace cd
