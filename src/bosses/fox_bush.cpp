/*
 * Publishes the spawn point's position once at start and passes the fox's teleport events on to
 * the two virtual hooks.
 */
#include "bosses/fox_bush.h"

#include "bosses/boss_fox.h"

namespace cd {

void FoxBush::OnStart() {
    if (spawnPosRef && spawnPosTr) spawnPosRef->value = {spawnPosTr->Position(), 0};
}

void FoxBush::OnEnable() {
    Listen(BossFox::teleportOutEvent(), [this] { onTeleportOut(); });
    Listen(BossFox::teleportInEvent(), [this] { onTeleportIn(); });
}

}  // namespace cd
