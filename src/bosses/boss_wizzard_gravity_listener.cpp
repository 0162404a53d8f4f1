#include "bosses/boss_wizzard_gravity_listener.h"

#include "bosses/boss_wizzard.h"
#include "core/fighter.h"
#include "platform/physics/rigidbody.h"

namespace cd {

void BossWizzardGravityListener::GiveTo(Fighter& target) {
    if (!target.GetComponent<BossWizzardGravityListener>())
        target.entity().AddComponent<BossWizzardGravityListener>();
}

void BossWizzardGravityListener::OnCreate() {
    fighter = GetComponent<Fighter>();
    rbody = GetComponent<eng::Rigidbody>();
}

// Set from whether stage 5 is on, never flipped: a fighter made during stage 5 starts upside
// down like the others, and every fighter stands upright after it.
void BossWizzardGravityListener::OnEnable() {
    Listen(BossWizzard::StartEvent(5), [this] { Apply(true); });
    Listen(BossWizzard::FinishEvent(5), [this] { Apply(false); });
    Apply(BossWizzard::IsStage5On());
}

void BossWizzardGravityListener::Apply(bool inverted) {
    if (fighter) fighter->SetGravityInverted(inverted);
}

}  // namespace cd
