#pragma once
// The wizard, the last boss: its fight runs through six stages driven by its health share.
// Each stage's end heals it partly, strikes lightning and flashes the screen white. In stage 2
// it hovers out of reach for a while; in stage 4 it hovers at its spawn point while a wind
// bends the person's shots away from it. The arena follows the stages through the match's
// stage events (circling platforms in stage 3, gravity upside down in stage 5).
#include <array>

#include "bosses/boss_fighter.h"
#include "bosses/staged_boss.h"
#include "platform/event.h"
#include "platform/handle.h"
#include "platform/links.h"
#include "platform/math.h"
#include "platform/runtime.h"

namespace eng {
class Animator;
class ParticleSystem;
class Rigidbody;
}  // namespace eng

namespace cd {

class Health;

class BossWizzard : public BossFighter, public IStagedBoss {
  public:
    static constexpr int kStages = 6;

    // What the wizard shares with its arena in one match: a service of the scene, so a new
    // scene starts with no stage listeners and no wizard.
    struct Stages {
        // Raised by the wizard as it enters and leaves each stage; heard by the arena's
        // circling platforms, its upside-down platform and the gravity listeners.
        std::array<eng::Event<>, kStages> start, finish;
        // The wizard most recently created; empty once it is gone.
        eng::Handle<BossWizzard> wizzard;
    };
    // The running match's stage events by number, 1 to 6.
    static eng::Event<>& StartEvent(int stage);
    static eng::Event<>& FinishEvent(int stage);

    // The wizard most recently created in this scene; null once it is gone.
    static BossWizzard* instance() { return eng::SceneService<Stages>().wizzard.Get(); }
    // Whether a live wizard is in its upside-down stage.
    static bool IsStage5On();

    // Health shares at which each stage is entered (it is healed to it) and left.
    float stage1StartHealthPercentage = 1, stage1FinishHealthPercentage = 0.3f;
    float stage2StartHealthPercentage = 0.9f, stage2FinishHealthPercentage = 0.2f;
    float stage3StartHealthPercentage = 0.85f, stage3FinishHealthPercentage = 0.16f;
    float stage4StartHealthPercentage = 0.8f, stage4FinishHealthPercentage = 0.13f;
    // The fifth stage's window is wide, so a blow of 2 (lava, a fire crate) lands in it
    // instead of leaping past it to the wizard's death.
    float stage5StartHealthPercentage = 0.7f, stage5FinishHealthPercentage = 0.35f;
    // 0: the last stage only ends with the wizard's death.
    float stage6StartHealthPercentage = 0.65f, stage6FinishHealthPercentage = 0;

    Health* health = nullptr;
    int currentStage = 1;
    eng::Rigidbody* rbody = nullptr;
    eng::Vec2 spawnPosition;

    eng::Animator* lightningAnim = nullptr;     // trigger "strike"
    eng::Animator* flyOutcircleAnim = nullptr;  // triggers "appear", "disappear"

    float stage2Duration = 5;  // seconds
    float stage2Magnitude = 2;
    float stage4Duration = 10;
    float stage4Magnitude = 1;
    eng::ParticleSystem* stage4WindParticles = nullptr;
    void DeclareLinks(eng::Links& links) const override {
        links.Need("health", health);
        links.Need("rbody", rbody);
    }
    // The wind's area, world units, in front of the wizard on the person's side.
    float stage4RectXLength = 10;
    float stage4RectYLength = 9;

    int CurrentStage() const override { return currentStage; }
    // Lightning and a white flash.
    void Strike();

  protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnDestroy() override;

  private:
    struct StageShares {
        float start, finish;
    };
    StageShares Shares(int stage) const;
    float Share() const;
    bool IsAlive() const;
    void HealTo(float share);
    void OnDamaged();
    // Raises the finish of the current stage and the start of the next, healing between.
    void EnterNextStage(bool heal);
    void BeginHover(eng::Vec2 origin);
    void EndHover(int stage, eng::Vec2 origin);

    eng::Routine Stage2Hover();
    void BeginStage4Hover();
    void Stage4Step();
    void BlowWind(eng::Vec2 at);
    void Hover(eng::Vec2 origin, float t, float magnitude);

    eng::Subscription damagedSub_;
    bool stage4Hovering_ = false;
    float stage4Time_ = 0;
};

}  // namespace cd
