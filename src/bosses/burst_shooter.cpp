#include "bosses/burst_shooter.h"

#include <cmath>

#include "core/fighter_stats.h"
#include "core/projectile.h"
#include "core/sfx.h"
#include "platform/random.h"
#include "platform/time.h"

namespace cd {

namespace {
constexpr eng::Vec2 kUp{0, 1};

// Turns an entity so its world right axis points along `dir`, mirrored or not.
void PointRightAxis(eng::Entity& e, eng::Vec2 dir) {
    const eng::Vec2 now = e.Right();
    const float turn = (std::atan2(dir.y, dir.x) - std::atan2(now.y, now.x)) * eng::kRad2Deg;
    // A mirrored entity's right axis turns against its local angle.
    e.localRotation += e.IsMirrored() ? -turn : turn;
}
}  // namespace

float BurstShooter::Spread() const {
    return (eng::Random::Value() - 0.5f) * 2 * stats->accuracyData.Value;
}

bool BurstShooter::AttemptToShoot() {
    if (!CanShoot() || !stats) return false;
    StartRoutine(Fire());
    StartReload();
    return true;
}

// One spread for the whole burst, and a fresh one added to each projectile. Each leaves from
// where the shoot point is at that moment, so a moving fighter carries the later ones along.
eng::Routine BurstShooter::Fire() {
    eng::Entity& from = shootPosTr ? *shootPosTr : entity();
    const eng::Vec2 base = from.Right() + kUp * Spread();
    for (int i = 0; i < burst_.projectiles; ++i) {
        if (projectileInst) {
            eng::Entity& p = scene().Instantiate(*projectileInst, from.Position());
            if (auto* projectile = p.GetComponent<Projectile>())
                projectile->Init(&entity(), {base + kUp * Spread(), 0},
                                 stats->bulletSpeedData.Value);
        }
        Sfx::PlayAt("shoot", entity().Position());
        if (const float pause = Pause(); pause > 0)
            co_await eng::WaitSeconds{pause};
        else
            co_await eng::NextFrame{};
    }
}

void BurstShooter::OnFrame() {
    ReloadingWeapon::OnFrame();
    if (!shootPosTr) return;
    if (const std::optional<eng::Vec2> aim = AimPoint()) {
        const eng::Vec2 to = *aim - shootPosTr->Position();
        if (to.Length() > 0) PointRightAxis(*shootPosTr, to.Normalized());
    }
}

std::optional<eng::Vec2> AimingShooter::AimPoint() const {
    if (!playerPositionRef) return std::nullopt;
    const eng::Vec3 p = playerPositionRef->value;
    return eng::Vec2{p.x, p.y} + kUp * aimAbove_;
}

}  // namespace cd
