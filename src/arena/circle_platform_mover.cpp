#include "arena/circle_platform_mover.h"

namespace cd {

void CirclePlatformMover::OnCreate() {
    MovingPlatform::OnCreate();
    originalPosition = CirclePoint(0);
    entity().SetPosition(originalPosition);
}

eng::Vec2 CirclePlatformMover::CirclePoint(int step) const {
    const eng::Vec2 center = centerTr ? centerTr->Position() : eng::Vec2{};
    return center +
           eng::Vec2::FromAngle(startingDegree + static_cast<float>(step) * incDegree) * radius;
}

void CirclePlatformMover::BeginLoop() {
    isRunning = true;
    step_ = 0;
    DriveTo(NextTarget());
}

eng::Vec2 CirclePlatformMover::NextTarget() {
    const eng::Vec2 target = CirclePoint(step_);
    // Anticlockwise wraps after the full turn (step 24 is step 0 again); clockwise counts
    // down for ever, the angles repeating every 24 steps.
    step_ += direction >= 0 ? 1 : -1;
    if (step_ > steps) step_ = 0;
    return target;
}

void CirclePlatformMover::CancelMoving() {
    isRunning = false;
    DriveTo(originalPosition);
}

}  // namespace cd
