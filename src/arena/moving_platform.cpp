/*
 * Two fighter events open the way, then control alternates: the physics step moves the body along
 * the current leg, and the frame step asks the derived class for the next target once that leg is
 * done.
 */
#include "arena/moving_platform.h"

#include "platform/time.h"

namespace cd {

void MovingPlatform::OnCreate() {
    rbody = GetComponent<eng::Rigidbody>();
}

void MovingPlatform::OnEnable() {
    Listen(Fighter::fighterCreatedEvent(),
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
    rbody->MovePosition(to);
    if (!leg_.Active()) legEndedFrame_ = eng::Time::frameCount;
}

void MovingPlatform::OnFrame() {
    // A leg that ends in a physics step of frame 10 blocks this until frame 11.
    if (!isRunning || leg_.Active() || eng::Time::frameCount <= legEndedFrame_) return;
    DriveTo(NextTarget());
}

}  // namespace cd
