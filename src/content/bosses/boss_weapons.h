#pragma once
// The burst weapons as fighter definitions carry them: `.weapon = &BurstWeapon<KidShooter>`.
#include <type_traits>

#include "bosses/burst_shooter.h"
#include "content/match_assets.h"
#include "content/match_core_templates.h"
#include "platform/entity.h"

namespace cd::content {

template <class T>
void BurstWeapon(eng::Entity& root, eng::Entity& muzzle) {
    auto& weapon = root.AddComponent<T>();
    weapon.shootPosTr = &muzzle;
    weapon.projectileInst = &BasicProjectile();
    // The aiming members follow the person's fighter: the left side's published position.
    if constexpr (std::is_base_of_v<AimingShooter, T>)
        weapon.playerPositionRef = &Values(Side::left).position;
}

}  // namespace cd::content
