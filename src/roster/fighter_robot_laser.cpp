#include "roster/fighter_robot_laser.h"

#include <algorithm>
#include <cmath>

#include "core/arena_view.h"
#include "core/health.h"
#include "platform/entity.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/time.h"

namespace cd {

void FighterRobotLaser::OnCreate() {
    rbody_ = GetComponent<eng::Rigidbody>();
}

void FighterRobotLaser::Init(eng::Entity* ownerEntity, eng::Vec3 direction) {
    owner = ownerEntity;
    nextDamageTime = eng::Time::time;
    const eng::Vec2 now = entity().Right();
    const float turn =
        (std::atan2(direction.y, direction.x) - std::atan2(now.y, now.x)) * eng::kRad2Deg;
    // Under a mirrored fighter (the right side) the right axis turns against the local angle.
    entity().localRotation += entity().IsMirrored() ? -turn : turn;
}

void FighterRobotLaser::ON_DONE_SHOOT_ANIMATION() {
    if (entity().IsDestroying()) return;
    doneEvent.Raise();
    entity().Destroy();
}

void FighterRobotLaser::OnTriggerBegin(eng::Collider& other) {
    inside_.emplace_back(&other);
}

void FighterRobotLaser::OnTriggerEnd(eng::Collider& other) {
    std::erase_if(inside_, [&](const eng::Handle<eng::Collider>& c) { return c == &other; });
}

// The beam rides on the fighter; moved as a kinematic body it stays awake, so Box2D keeps
// reporting who comes in and goes out while both stand still.
void FighterRobotLaser::OnPhysicsStep() {
    if (rbody_) rbody_->MovePosition(entity().Position());
    Tick();
}

void FighterRobotLaser::Tick() {
    if (eng::Time::time < nextDamageTime) return;
    for (const eng::Handle<eng::Collider>& c : inside_) {
        eng::Collider* collider = c.Get();
        if (!collider || &collider->entity() == owner.Get()) continue;
        auto* health = collider->entity().GetComponent<Health>();
        if (!health || !health->IsAlive()) continue;
        nextDamageTime = eng::Time::time + damageDelay;
        const eng::Vec3 along{entity().Right(), 0};
        health->damage(owner.Get(), damageAmount, along);
        if (IArenaView* cam = IArenaView::Current()) cam->Shake(kShakeForce, kShakeDuration, along);
        return;
    }
}

}  // namespace cd
