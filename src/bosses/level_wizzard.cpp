/*
 * Hides the stage-5 platforms on creation and turns the stage 3 start and finish events into calls
 * on the two circle movers.
 */
#include "bosses/level_wizzard.h"

#include "arena/circle_platform_mover.h"
#include "bosses/boss_wizzard.h"
#include "platform/entity.h"

namespace cd {

void LevelWizzard::OnCreate() {
    for (eng::Entity* platform : {stage5TopPlatformLeft, stage5TopPlatformRight})
        if (platform) platform->SetActive(false);
}

void LevelWizzard::OnEnable() {
    Listen(BossWizzard::StartEvent(3), [this] { ForEachMover(&CirclePlatformMover::BeginMoving); });
    Listen(BossWizzard::FinishEvent(3),
           [this] { ForEachMover(&CirclePlatformMover::CancelMoving); });
}

// Taking the method as a pointer lets start and finish share one loop and its null check.
void LevelWizzard::ForEachMover(void (CirclePlatformMover::*call)()) {
    for (CirclePlatformMover* mover : {stage3PlatformMoverLeft, stage3PlatformMoverRight})
        if (mover) (mover->*call)();
}

}  // namespace cd
