/*
 * Takes a turret from appearing to vanishing, with animation events driving the steps. Shoot only
 * stores the owner, faces the turret and plays the entrance; ANIM_ON_APPEAR_DONE starts the aiming
 * wait, ANIM_ON_SHOOT launches the bullet and ANIM_ON_DISAPPEAR destroys the turret.
 */
#include "supershots/bullet_hell_shooter.h"

#include "core/projectile.h"
#include "core/sfx.h"

namespace cd {

void BulletHellShooter::OnCreate() {
    animator = GetComponent<eng::Animator>();
}

void BulletHellShooter::Shoot(eng::Entity* owner, Side side) {
    fighterOwner = owner;
    // Mirrored, the turret's right axis points at -x: the left side's opponent is on the right.
    entity().mirrored = side != Side::left;
    if (animator) animator->Play("Appear");
    Sfx::Play("teleport in");
}

eng::Vec2 BulletHellShooter::ShootDirection() const {
    // Without a view, the root's own right axis is used, which Shoot has set by mirroring.
    return view ? view->Right() : entity().Right();
}

void BulletHellShooter::ANIM_ON_APPEAR_DONE() {
    Sfx::Play("teleport out");
    StartRoutine(AimThenShoot());
}

eng::Routine BulletHellShooter::AimThenShoot() {
    co_await eng::WaitSeconds(kAimSeconds);
    // This starts the clip only; the bullet leaves when ANIM_ON_SHOOT arrives.
    if (animator) animator->Play("Shoot");
    Sfx::Play("shoot");
}

void BulletHellShooter::ANIM_ON_SHOOT() {
    if (!bulletInst) return;
    eng::Entity& bullet = scene().Instantiate(*bulletInst, entity().Position());
    // The owner is looked up at launch, so one removed during the aiming wait leaves the bullet
    // unowned.
    if (auto* p = bullet.GetComponent<Projectile>())
        p->Init(fighterOwner.Get(), {ShootDirection(), 0}, kBulletSpeed);
}

void BulletHellShooter::ANIM_ON_DISAPPEAR() {
    entity().Destroy();
}

bool BulletHellShooter::OnAnimationEvent(std::string_view name) {
    if (name == "ANIM_ON_APPEAR_DONE")
        ANIM_ON_APPEAR_DONE();
    else if (name == "ANIM_ON_SHOOT")
        ANIM_ON_SHOOT();
    else if (name == "ANIM_ON_DISAPPEAR")
        ANIM_ON_DISAPPEAR();
    else
        return false;
    return true;
}

}  // namespace cd
