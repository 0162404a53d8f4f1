#include "bosses/boss_robot.h"

#include "bosses/robot_big_shot.h"
#include "core/fighter.h"
#include "platform/random.h"
#include "platform/time.h"

namespace cd {

void BossRobot::OnCreate() {
    BossFighter::OnCreate();
    fighter = GetComponent<Fighter>();
}

void BossRobot::OnDestroy() {
    bigShotDoneSub_.Reset();
}

void BossRobot::OnStart() {
    OverwriteJumpAndShootWaits({.minWaitShootTime = 1.3f, .maxWaitShootTime = 3.2f});
    BossFighter::OnStart();
    CalcNextBigShootTime();
}

// The due times are left alone while the blast plays, so what fell due meanwhile happens
// on the first frame after it. A held jump may still be let go.
void BossRobot::OnFrame() {
    if (!isShootingBig) StepJumpPress();
    StepJumpRelease();
    if (!isShootingBig) StepShoot();
    if (eng::Time::time > nextBigShootTime && !isShootingBig && fighter && fighter->IsOnGround())
        ShootBig();
    if (!isShootingBig) StepSupershot();
}

void BossRobot::CalcNextBigShootTime() {
    nextBigShootTime = eng::Time::time + eng::Random::Range(minBigShootTime, maxBigShootTime);
}

void BossRobot::ShootBig() {
    if (!bigShotInst) return;
    const eng::Entity& from = shootPos ? *shootPos : entity();
    eng::Entity& e = scene().Instantiate(*bigShotInst, from.Position());
    // Without a blast to tell its end the robot would wait for it for ever.
    auto* blast = e.GetComponent<RobotBigShot>();
    if (!blast) return;
    isShootingBig = true;
    blast->Init(&entity(), {-1, 0, 0});
    bigShotDoneSub_ = blast->doneEvent.Subscribe([this] { onBigShotDone(); });
}

// The next blast is timed from the end of this one.
void BossRobot::onBigShotDone() {
    bigShotDoneSub_.Reset();
    CalcNextBigShootTime();
    isShootingBig = false;
}

}  // namespace cd
