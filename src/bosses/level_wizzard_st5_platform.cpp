/*
 * Shows the two platforms when stage 5 starts and hides them when it finishes, unparenting the
 * fighters below this entity both times.
 */
#include "bosses/level_wizzard_st5_platform.h"

#include "bosses/boss_wizzard.h"
#include "bosses/boss_wizzard_gravity_listener.h"
#include "platform/entity.h"

namespace cd {

void LevelWizzardSt5Platform::OnEnable() {
    Listen(BossWizzard::StartEvent(5), [this] {
        ShowPlatforms(true);
        DetachFighters();
    });
    Listen(BossWizzard::FinishEvent(5), [this] {
        // Must come before the hiding: a fighter still parented to a platform would be switched
        // off along with it.
        DetachFighters();
        ShowPlatforms(false);
    });
}

void LevelWizzardSt5Platform::ShowPlatforms(bool show) {
    for (eng::Entity* platform : {leftPlaftform, rightPlaftform})
        if (platform) platform->SetActive(show);
}

// A fighter standing on a ledge is the ledge's child.
void LevelWizzardSt5Platform::DetachFighters() {
    for (auto* listener : entity().GetComponentsInChildren<BossWizzardGravityListener>())
        listener->entity().SetParent(nullptr);
}

}  // namespace cd
