#include "bosses/robot_big_shot.h"

#include <cmath>

#include "core/arena_view.h"
#include "core/health.h"
#include "platform/entity.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"

namespace cd {

void RobotBigShot::OnCreate() {
    rbody_ = GetComponent<eng::Rigidbody>();
}

void RobotBigShot::Init(eng::Entity* ownerEntity, eng::Vec3 direction) {
    owner = ownerEntity;
    entity().SetRotation(std::atan2(direction.y, direction.x) * eng::kRad2Deg);
}

void RobotBigShot::ON_DONE_SHOOT_ANIMATION() {
    if (entity().IsDestroying()) return;
    doneEvent.Raise();
    entity().Destroy();
}

// A body at rest falls asleep, and Box2D then reports no new overlaps with a fighter that is
// asleep too: held awake, the blast sees someone standing still in its way the moment its
// collider comes on.
void RobotBigShot::OnPhysicsStep() {
    if (rbody_) rbody_->MovePosition(entity().Position());
}

// Box2D reports each collider's entry once, so one that stays inside is hurt once and one that
// leaves and comes back is hurt again.
void RobotBigShot::OnTriggerBegin(eng::Collider& other) {
    auto* health = other.entity().GetComponent<Health>();
    if (!health) return;
    const eng::Vec3 along{entity().Right(), 0};
    health->damage(owner.Get(), kDamage, along);
    if (IArenaView* cam = IArenaView::Current()) cam->Shake(kShakeForce, kShakeDuration, along);
}

}  // namespace cd
