#include "core/shooter.h"

#include "core/fighter_stats.h"
#include "core/projectile.h"
#include "core/reloading_indicator.h"
#include "core/sfx.h"
#include "platform/random.h"
#include "platform/time.h"

namespace cd {

void Shooter::OnCreate() {
    reloadingIndicator = entity().GetComponentInChildren<ReloadingIndicator>(true);
}

bool Shooter::CanShoot() const { return eng::Time::time > nextShootTime; }

float Shooter::Reloading01() const {
    float reload = stats ? stats->reloadDurationData.Value : 0;
    if (reload <= 0) return 1;
    return eng::Mathf::Clamp01(1 - (nextShootTime - eng::Time::time) / reload);
}

bool Shooter::AttemptToShoot() {
    if (eng::Time::time <= nextShootTime || !stats) return false;
    eng::Vec2 muzzle = shootPosTr ? shootPosTr->Position() : entity().Position();
    eng::Vec2 right = view ? view->Right() : entity().Right();
    // The vertical deviation before normalising is uniform within +/- the accuracy value.
    float r = eng::Random::Value();
    eng::Vec2 dir = right + eng::Vec2{0, 1} * ((r - 0.5f) * 2 * stats->accuracyData.Value);
    if (projectileInst) {
        eng::Entity& p = scene().Instantiate(*projectileInst, muzzle);
        if (auto* projectile = p.GetComponent<Projectile>())
            projectile->Init(&entity(), {dir, 0}, stats->bulletSpeedData.Value);
    }
    Sfx::Play("shoot");
    nextShootTime = eng::Time::time + stats->reloadDurationData.Value;
    if (reloadingIndicator) reloadingIndicator->Show();
    return true;
}

void Shooter::OnFrame() {
    if (!reloadingIndicator) return;
    reloadingIndicator->updateFill(Reloading01());
    if (eng::Time::time > nextShootTime && reloadingIndicator->IsShown()) reloadingIndicator->Hide();
}

}  // namespace cd
