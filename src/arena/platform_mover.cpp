#include "arena/platform_mover.h"

namespace cd {

void PlatformMover::BeginLoop() {
    isRunning = true;
    index_ = 0;
    DriveTo(NextTarget());
}

eng::Vec2 PlatformMover::NextTarget() {
    // Read when the leg starts, so a waypoint that moves is followed.
    const eng::Vec2 target = positionTrs[index_]->Position();
    index_ = (index_ + 1) % positionTrs.size();
    return target;
}

}  // namespace cd
