#pragma once
// The brain of a boss: on randomised timers it presses and releases jump, shoots and fires
// its supershot through the BossFighterInput beside it. It never moves sideways and never
// switches supershots. Each boss's own brain derives from it and overrides the steps it
// changes.
#include "platform/component.h"

namespace cd {

class BossFighterInput;

// Seconds. A boss definition tunes them; some brains overwrite a few on their first frame.
struct BossTimings {
    float minWaitJumpTime = 0.4f;
    float maxWaitJumpTime = 1;
    float maxExtraWaitTime = 3;
    float minWaitShootTime = 0.6f;
    float maxWaitShootTime = 2.5f;
    float minWaitSupershotTime = 4;
    float maxWaitSupershotTime = 10;
};

class BossFighter : public eng::Component, public BossTimings {
  public:
    BossFighterInput* bossInput = nullptr;
    // Absolute game times.
    float nextJumpTime = 0;
    float nextShootTime = 0;
    float nextSupershotTime = 0;

  protected:
    BossFighter() = default;

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    virtual void CalcNextJumpTime();
    virtual void CalcNextShootTime();
    virtual void CalcNextSupershotTime();
    virtual void AttemptToJumpDown();
    virtual void AttemptToJumpUp();
    virtual void AttemptToShoot();
    virtual void AttemptToSupershot();

    // The steps of the per-frame step, for brains that gate or reorder some of them.
    void StepJumpPress();    // press when due, then draw the next jump time
    void StepJumpRelease();  // the 1 % release of a held jump
    void StepShoot();
    void StepSupershot();
    // The first-frame overwrite many bosses make, whatever their template says: the jump and
    // shoot waits of `waits` (the base's unless named); the supershot waits stay as they are.
    void OverwriteJumpAndShootWaits(const BossTimings& waits);
};

// The base brain as it is, for a boss without a brain of its own.
class BossBaseBrain final : public BossFighter {};

}  // namespace cd
