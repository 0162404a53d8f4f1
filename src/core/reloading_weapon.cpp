/*
 * Times the gap between shots with one timestamp, from which both readiness and bar fill are
 * derived. A subclass checks CanShoot, fires, then calls StartReload; OnFrame copies the progress
 * to the indicator.
 */
#include "core/reloading_weapon.h"

#include "core/fighter_stats.h"
#include "core/reloading_indicator.h"
#include "platform/time.h"

namespace cd {

void ReloadingWeapon::OnCreate() {
    reloadingIndicator = entity().GetComponentInChildren<ReloadingIndicator>(true);
}

bool ReloadingWeapon::CanShoot() const {
    return eng::Time::time > nextShootTime;
}

float ReloadingWeapon::Reloading01() const {
    float reload = stats ? stats->reloadDurationData.Value : 0;
    if (reload <= 0) return 1;
    // With a 2 s reload and 0.5 s left, this gives 1 - 0.5 / 2 = 0.75.
    return eng::Mathf::Clamp01(1 - (nextShootTime - eng::Time::time) / reload);
}

void ReloadingWeapon::StartReload() {
    // Needs stats to be set; Shooter checks that before it fires.
    nextShootTime = eng::Time::time + stats->reloadDurationData.Value;
    if (reloadingIndicator) reloadingIndicator->Show();
}

void ReloadingWeapon::OnFrame() {
    if (!reloadingIndicator) return;
    reloadingIndicator->updateFill(Reloading01());
    if (CanShoot() && reloadingIndicator->IsShown()) reloadingIndicator->Hide();
}

}  // namespace cd
