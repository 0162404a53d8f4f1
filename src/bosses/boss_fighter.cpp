#include "bosses/boss_fighter.h"

#include "bosses/boss_fighter_input.h"
#include "platform/random.h"
#include "platform/time.h"

namespace cd {

namespace {
// Each frame a held jump is let go with this chance, so a hold lasts 100 frames on average.
constexpr float kReleaseChanceAbove = 0.99f;
// The chance of a long pause before the next jump.
constexpr float kLongPauseAbove = 0.9f;
}  // namespace

void BossFighter::OnCreate() {
    bossInput = GetComponent<BossFighterInput>();
}

// Each first action waits for its first random delay.
void BossFighter::OnStart() {
    CalcNextJumpTime();
    CalcNextShootTime();
    CalcNextSupershotTime();
}

// The timers run and the draws are made whether or not the input is live; while it is not,
// the commands simply have no effect.
void BossFighter::OnFrame() {
    StepJumpPress();
    StepJumpRelease();
    StepShoot();
    StepSupershot();
}

void BossFighter::StepJumpPress() {
    if (eng::Time::time <= nextJumpTime) return;
    AttemptToJumpDown();
    CalcNextJumpTime();
}

void BossFighter::StepJumpRelease() {
    if (bossInput && bossInput->IsJumpDown() && eng::Random::Value() > kReleaseChanceAbove)
        AttemptToJumpUp();
}

void BossFighter::StepShoot() {
    if (eng::Time::time <= nextShootTime) return;
    AttemptToShoot();
    CalcNextShootTime();
}

void BossFighter::StepSupershot() {
    if (eng::Time::time <= nextSupershotTime) return;
    AttemptToSupershot();
    CalcNextSupershotTime();
}

void BossFighter::OverwriteJumpAndShootWaits(const BossTimings& waits) {
    minWaitJumpTime = waits.minWaitJumpTime;
    maxWaitJumpTime = waits.maxWaitJumpTime;
    maxExtraWaitTime = waits.maxExtraWaitTime;
    minWaitShootTime = waits.minWaitShootTime;
    maxWaitShootTime = waits.maxWaitShootTime;
}

void BossFighter::CalcNextJumpTime() {
    const float now = eng::Time::time;
    nextJumpTime = now + eng::Random::Range(minWaitJumpTime, maxWaitJumpTime);
    if (eng::Random::Value() > kLongPauseAbove)
        nextJumpTime = now + eng::Random::Range(maxWaitJumpTime, maxExtraWaitTime);
}

void BossFighter::CalcNextShootTime() {
    nextShootTime = eng::Time::time + eng::Random::Range(minWaitShootTime, maxWaitShootTime);
}

void BossFighter::CalcNextSupershotTime() {
    nextSupershotTime =
        eng::Time::time + eng::Random::Range(minWaitSupershotTime, maxWaitSupershotTime);
}

void BossFighter::AttemptToJumpDown() {
    if (bossInput) bossInput->JumpDown();
}

void BossFighter::AttemptToJumpUp() {
    if (bossInput) bossInput->JumpUp();
}

void BossFighter::AttemptToShoot() {
    if (bossInput) bossInput->Shoot();
}

void BossFighter::AttemptToSupershot() {
    if (bossInput) bossInput->UseSupershot();
}

}  // namespace cd
