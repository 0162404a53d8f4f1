#include "bosses/boss_kid.h"

#include <cmath>

#include "bosses/boss_kid_bubble.h"
#include "core/health.h"
#include "core/sfx.h"
#include "platform/physics/rigidbody.h"
#include "platform/time.h"

namespace cd {

namespace {
constexpr float kShieldBelowShare = 0.3f;
constexpr float kFlySpeed = 1.5f;  // radians per second: one turn in about 4.2 s
// Starting a quarter turn back puts the circle's start at the origin, its centre 1 above.
constexpr float kFlyPhase = 4.712389f;
}  // namespace

void BossKid::OnCreate() {
    BossFighter::OnCreate();
    rbody = GetComponent<eng::Rigidbody>();
    health = GetComponent<Health>();
    if (health) {
        subs_.push_back(health->damagedEvent.Subscribe([this](eng::Vec3, float) { OnDamaged(); }));
        subs_.push_back(health->diedEvent.Subscribe([this](eng::Entity*) { OnDied(); }));
    }
    isShieldedNow = false;
    isShieldUsed = false;
}

void BossKid::OnDestroy() {
    subs_.clear();
}

void BossKid::OnStart() {
    OverwriteJumpAndShootWaits({.maxWaitShootTime = 2.5f});
    BossFighter::OnStart();
}

// In the bubble it presses no jump; it goes on shooting, firing supershots and letting a held
// jump go.
void BossKid::OnFrame() {
    if (!isShieldedNow) StepJumpPress();
    StepJumpRelease();
    StepShoot();
    StepSupershot();
}

void BossKid::OnDamaged() {
    if (health->getHealth01() < kShieldBelowShare && !isShieldUsed) BeShielded();
}

// A kid that dies in its bubble falls away like any fighter instead of circling on.
void BossKid::OnDied() {
    if (isShieldedNow) BeNormal();
}

void BossKid::BeShielded() {
    if (bossKidBubbleInst) {
        eng::Entity& e = scene().Instantiate(*bossKidBubbleInst, entity().Position());
        if (auto* bubble = e.GetComponent<BossKidBubble>()) {
            bubble->Init(this);
            subs_.push_back(bubble->destroyedEvent.Subscribe([this] { BeNormal(); }));
        }
    }
    isShieldUsed = true;
    if (rbody) {
        usual_ = {rbody->freezeX, rbody->freezeY, rbody->freezeRotation};
        rbody->SetBodyType(eng::BodyType::Kinematic);
        rbody->freezeX = rbody->freezeY = false;
        rbody->SetFreezeRotation(true);
    }
    isShieldedNow = true;
    origin_ = entity().Position();
    flyStart_ = eng::Time::time;
    Sfx::Play("bubble up");
}

void BossKid::OnPhysicsStep() {
    if (!isShieldedNow || !rbody) return;
    const float t = (eng::Time::time - flyStart_) * kFlySpeed;
    rbody->MovePosition({origin_.x + std::sin(t), origin_.y + 1 + std::sin(t + kFlyPhase)});
}

// Back to the fighter's usual body for the rest of the fight; the shield never comes again.
void BossKid::BeNormal() {
    if (rbody) {
        rbody->freezeX = usual_.freezeX;
        rbody->freezeY = usual_.freezeY;
        rbody->SetFreezeRotation(usual_.freezeRotation);
        rbody->SetBodyType(eng::BodyType::Dynamic);
    }
    isShieldedNow = false;
}

}  // namespace cd
