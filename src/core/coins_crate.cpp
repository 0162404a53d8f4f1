/*
 * Pays out a broken crate: the multiplier gives its worth, the bank or the bare stored balance
 * receives it, then a popup shows the amount and an event names the breaker's side.
 */
#include "core/coins_crate.h"

#include "core/coins_bank.h"
#include "core/fighter.h"
#include "platform/log.h"
#include "platform/scene.h"

namespace cd {

void CoinsCrate::onDestoyed(eng::Entity* damager) {
    const float amount = coinsMultiplierRef ? coinsMultiplierRef->value : 1.0f;
    const Fighter* breaker = damager ? damager->GetComponent<Fighter>() : nullptr;
    if (CoinsBank* bank = CoinsBank::Instance()) {
        // With `onlyEarner` set, a crate broken by the other side or by no fighter earns nothing
        // here, though the popup below still appears.
        if (!bank->onlyEarner || (breaker && breaker->MySide() == *bank->onlyEarner))
            bank->Earn(amount);
    } else {
        // A scene without a bank is an authoring slip; the coins still reach the balance.
        eng::Log::Warning("coins crate broken with no CoinsBank in the scene");
        CoinsBank::AddToStored(amount);
    }
    if (coinsEarnedEffectInst) {
        eng::Entity& popup = scene().Instantiate(*coinsEarnedEffectInst, entity().Position());
        if (auto* effect = popup.GetComponent<ICoinsEarnedEffect>()) effect->Init(amount);
    }
    // A crate broken by something that is not a fighter raises no event, as there is no side to
    // report.
    if (breaker) coinsCrateDestroyedEvent().Raise(breaker->MySide());
}

}  // namespace cd
