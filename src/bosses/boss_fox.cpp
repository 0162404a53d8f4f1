#include "bosses/boss_fox.h"

#include <algorithm>

#include "core/health.h"
#include "core/sfx.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/time.h"

namespace cd {

void BossFox::OnStart() {
    OverwriteJumpAndShootWaits({.maxWaitShootTime = 1.6f});
    BossFighter::OnStart();
    CalcNextTeleportTime();
}

void BossFox::OnFrame() {
    BossFighter::OnFrame();
    if (eng::Time::time > nextTeleportTime) {
        Teleport();
        CalcNextTeleportTime();
    }
}

void BossFox::CalcNextTeleportTime() {
    nextTeleportTime =
        eng::Time::time + eng::Random::Range(minWaitTeleportTime, maxWaitTeleportTime);
}

// Any bush but the one it stands at. Redrawing until one differs would never end when no
// other bush exists, so that case is caught first and the fox stays put.
Vector3Variable* BossFox::DrawBush() const {
    const auto elsewhere = [this](const Vector3Variable* b) { return b && b != currPosRef; };
    if (std::none_of(bushSpawnPositions.begin(), bushSpawnPositions.end(), elsewhere))
        return nullptr;
    const int count = static_cast<int>(bushSpawnPositions.size());
    Vector3Variable* drawn = nullptr;
    do {
        drawn = bushSpawnPositions[static_cast<std::size_t>(eng::Random::Range(0, count))];
    } while (!elsewhere(drawn));
    return drawn;
}

// Only the position changes: a fox in mid-jump keeps its speed at the new spot. A dead fox
// stays on its way out of the arena rather than popping back into a bush.
void BossFox::Teleport() {
    if (const Health* health = GetComponent<Health>(); health && !health->IsAlive()) return;
    Vector3Variable* bush = DrawBush();
    if (!bush) {
        if (!toldNoBush_)
            eng::Log::Error("the fox has no other bush to teleport to; it stays where it is");
        toldNoBush_ = true;
        return;
    }
    teleportOutEvent().Raise();
    Sfx::Play("teleport out");
    if (teleportInVfx) scene().Instantiate(*teleportInVfx, entity().Position());
    entity().SetPosition(bush->value.xy());
    currPosRef = bush;
    if (teleportOutVfx) scene().Instantiate(*teleportOutVfx, entity().Position());
    teleportInEvent().Raise();
    Sfx::Play("teleport in");
}

}  // namespace cd
