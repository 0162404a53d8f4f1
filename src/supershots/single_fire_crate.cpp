#include "supershots/single_fire_crate.h"

#include <cmath>

#include "core/health.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "supershots/supershot_hit_rule.h"

namespace cd {

void SingleFireCrate::OnCreate() {
    rbody = GetComponent<eng::Rigidbody>();
}

void SingleFireCrate::Shoot(eng::Vec2 direction, eng::Vec2 target) {
    const eng::Vec2 d = direction.Normalized();
    entity().SetRotation(std::atan2(d.y, d.x) * eng::kRad2Deg);
    // The body takes its authored settings first; applying them later would drop the speed.
    eng::Physics().FlushPending();
    if (rbody) rbody->SetVelocity(d * moveSpeed);
    targetPos = target;
}

void SingleFireCrate::OnFrame() {
    const eng::Vec2 v = rbody ? rbody->velocity().Normalized() : eng::Vec2{};
    const eng::Vec2 u = (targetPos - entity().Position()).Normalized();
    // A crate with nowhere to fly has no target to pass, so it goes at once.
    if (v == eng::Vec2{} || eng::Vec2::Dot(u, v) < 0) selfDestroy();
}

void SingleFireCrate::OnTriggerBegin(eng::Collider& other) {
    Health* target = other.entity().GetComponent<Health>();
    if (!target) return;
    const eng::Vec2 v = rbody ? rbody->velocity().Normalized() : eng::Vec2{};
    target->damage(nullptr, SupershotHitAmount(kNominalDamage, target->getHealth()), {v, 0});
}

void SingleFireCrate::selfDestroy() {
    entity().Destroy();
}

}  // namespace cd
