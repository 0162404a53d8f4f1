/*
 * Hides the flash object when enabled, then shows it briefly whenever the fighter on its own side
 * is damaged.
 */
#include "core/damage_flash.h"

#include "core/fighter.h"
#include "platform/random.h"
#include "platform/time.h"

namespace cd {

void DamageFlash::OnEnable() {
    Listen(Fighter::fighterDamagedEvent(), [this](Side s) {
        if (s == side) StartRoutine(FlashRoutine());
    });
    if (flashDamageTr) flashDamageTr->SetActive(false);
}

eng::Routine DamageFlash::FlashRoutine() {
    // The wait is fixed from the current deltaTime: at 0.02 s, a draw of 3 gives 0.06 s.
    if (flashDamageTr) flashDamageTr->SetActive(true);
    // About two to five frames, whatever the frame rate.
    co_await eng::WaitSeconds{eng::Time::deltaTime * eng::Random::Range(2.0f, 5.0f)};
    if (flashDamageTr) flashDamageTr->SetActive(false);
}

}  // namespace cd
