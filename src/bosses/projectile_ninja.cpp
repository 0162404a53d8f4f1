#include "bosses/projectile_ninja.h"

#include <cmath>

#include "core/projectile.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/random.h"
#include "platform/time.h"

namespace cd {

namespace {
constexpr float kWobbleRate = 10;     // radians per second: a period of about 0.63 s
constexpr float kGroundProbe = 0.5f;  // a shot this close above something weaves upward
}  // namespace

void ProjectileNinja::OnCreate() {
    rbody = GetComponent<eng::Rigidbody>();
    projectile = GetComponent<Projectile>();
    if (projectile) launched_ = projectile->initializedEvent.Subscribe([this] { OnInitialized(); });
}

void ProjectileNinja::OnInitialized() {
    startFlyingTime = eng::Time::time;
    ogPos = {entity().Position(), 0};
    // The shot is launched unturned, so its right axis is the world's and the wobble is
    // vertical; which way it weaves first is a coin toss.
    const eng::Vec2 r = entity().Right();
    const float side = eng::Random::Value() - 0.5f < 0 ? -1.0f : 1.0f;
    ogDirPerp = {eng::Vec2{-r.y, r.x}.Normalized() * side, 0};
    if (ogDirPerp.y < 0 && eng::Physics().Raycast(ogPos.xy(), {0, -1}, kGroundProbe))
        ogDirPerp = {-ogDirPerp.x, -ogDirPerp.y, 0};
    ogVelocity = {rbody ? rbody->velocity() : eng::Vec2{}, 0};
    isInitialized = true;
}

// The forward speed never changes; only the sideways part swings.
void ProjectileNinja::OnPhysicsStep() {
    if (!isInitialized || !rbody) return;
    const float swing = amplitude * std::sin((eng::Time::time - startFlyingTime) * kWobbleRate);
    rbody->SetVelocity(ogVelocity.xy() + ogDirPerp.xy() * swing);
}

}  // namespace cd
