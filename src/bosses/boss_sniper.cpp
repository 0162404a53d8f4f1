#include "bosses/boss_sniper.h"

#include <cmath>

#include "platform/entity.h"
#include "platform/random.h"
#include "platform/time.h"

namespace cd {

namespace {
constexpr float kOnTargetDistance = 0.15f;
// Once on target, each frame it pulls the trigger with this chance: within ten frames or so.
constexpr float kTriggerChanceAbove = 0.9f;
}  // namespace

bool BossSniper::IsOnTarget() const {
    if (!playerPositionRef) return false;
    return eng::Vec2::Distance(playerPositionRef->value.xy(), aimTargetPos.xy()) <
           kOnTargetDistance;
}

// Waits of hundreds of seconds: in practice it never jumps.
void BossSniper::OnStart() {
    OverwriteJumpAndShootWaits({.minWaitJumpTime = 100,
                                .maxWaitJumpTime = 200,
                                .maxExtraWaitTime = 500,
                                .minWaitShootTime = 1.5f,
                                .maxWaitShootTime = 4});
    BossFighter::OnStart();
}

void BossSniper::OnFrame() {
    FollowPlayer();
    TurnGun();
    if (IsOnTarget() && eng::Random::Value() > kTriggerChanceAbove) StepShoot();
    StepJumpPress();
    StepJumpRelease();
    StepSupershot();
}

// The same lag at any frame rate: the gap shrinks by exp(-aimSpeed dt) each frame.
void BossSniper::FollowPlayer() {
    if (!playerPositionRef) return;
    const eng::Vec3 player = playerPositionRef->value;
    const float closing = 1 - std::exp(-aimSpeed * eng::Time::deltaTime);
    aimTargetPos.x += (player.x - aimTargetPos.x) * closing;
    aimTargetPos.y += (player.y - aimTargetPos.y) * closing;
    aimTargetPos.z += (player.z - aimTargetPos.z) * closing;
}

// Points the gun's right axis at the aim point, and keeps the gun's top up whichever way it
// points, so it is never drawn upside down. It turns about its own origin, so the turn lands
// at once and a shoot point on the barrel's axis looks straight down the sight.
void BossSniper::TurnGun() {
    if (!gunTr) return;
    const eng::Vec2 toAim = aimTargetPos.xy() - gunTr->Position();
    if (toAim.SqrLength() < 1e-6f) return;
    const eng::Affine parent = gunTr->parent() ? gunTr->parent()->WorldMatrix() : eng::Affine{};
    const eng::Vec2 local = parent.Inverse().Direction(toAim);
    gunTr->mirrored = false;
    gunTr->localRotation = std::atan2(local.y, local.x) * eng::kRad2Deg;
    const eng::Vec2 top = parent.Direction(eng::Vec2{-local.y, local.x});
    gunTr->localScale.y = std::fabs(gunTr->localScale.y) * (top.y < 0 ? -1.0f : 1.0f);
}

}  // namespace cd
