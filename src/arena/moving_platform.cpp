#include "arena/moving_platform.h"

#include "platform/time.h"

namespace cd {

void MovingPlatform::OnCreate() {
    rbody = GetComponent<eng::Rigidbody>();
}

void MovingPlatform::OnEnable() {
    Listen(Fighter::fighterCreatedEvent,
           [this](Side side, Fighter* fighter) { OnFighterCreated(side, fighter); });
}

void MovingPlatform::OnFighterCreated(Side side, Fighter*) {
    (side == Side::left ? isLeftReady : isRightReady) = true;
    // A fighter made again after a death must not start a second loop.
    if (CanMove() && !isRunning && StartsByItself()) BeginLoop();
}

void MovingPlatform::DriveTo(eng::Vec2 target) {
    if (rbody) leg_.Begin(*rbody, target, moveSpeed);
}

void MovingPlatform::OnPhysicsStep() {
    if (!rbody || !leg_.Active()) return;
    const eng::Vec2 to = leg_.Advance(eng::Time::fixedDeltaTime);
    CarryRiders(to - rbody->position());
    rbody->MovePosition(to);
    if (!leg_.Active()) legEndedFrame_ = eng::Time::frameCount;
}

void MovingPlatform::CarryRiders(eng::Vec2 step) {
    // A fighter standing here is our child, but a body only follows its own simulation, and
    // fighters have no friction: so it is moved sideways with the platform before the step.
    // Up and down the contact and gravity carry it.
    for (eng::Entity* child : entity().children()) {
        auto* body = child->GetComponent<eng::Rigidbody>();
        if (body && body->bodyType == eng::BodyType::Dynamic)
            child->SetPosition(child->Position() + eng::Vec2{step.x, 0});
    }
}

void MovingPlatform::OnFrame() {
    if (!isRunning || leg_.Active() || eng::Time::frameCount <= legEndedFrame_) return;
    DriveTo(NextTarget());
}

}  // namespace cd
