/*
 * Spawns a turret for each height in the pattern, pausing after each, then reports the supershot
 * done. onUsedSupershot records the side and starting position before Sequence runs, so a fighter
 * who moves or dies does not shift the pattern.
 */
#include "supershots/bullet_hell.h"

#include "core/fighter.h"
#include "platform/log.h"
#include "supershots/bullet_hell_shooter.h"

namespace cd {

void BulletHell::onUsedSupershot(Fighter* f) {
    fighter = f;
    if (!f) {
        Done();  // nobody to aim for
        return;
    }
    side_ = f->MySide();
    const Vector3Variable* published = side_ == Side::right ? rightFighterPos : leftFighterPos;
    if (published) initPos = published->value;
    StartRoutine(Sequence());
}

eng::Routine BulletHell::Sequence() {
    // Stands in for absent data: the loop is skipped and Done follows at once.
    const std::vector<float> none;
    for (float height : sequenceData ? sequenceData->heights : none) {
        if (shooterInst) {
            // A start at y 1 and a height of 2 put the turret at y 3.
            eng::Entity& turret = scene().Instantiate(*shooterInst, {0, initPos.y + height});
            if (auto* shooter = turret.GetComponent<BulletHellShooter>()) {
                Fighter* owner = fighter.Get();
                shooter->Shoot(owner ? &owner->entity() : nullptr, side_);
            }
        }
        co_await eng::WaitSeconds(shooterDelay);
    }
    Done();
}

void BulletHell::Done() {
    eng::Log::Info("supershot bullet hell is done");
    // Qualified, because a plain Done() here would call itself.
    ISupershotDoneable::Done();
}

}  // namespace cd
