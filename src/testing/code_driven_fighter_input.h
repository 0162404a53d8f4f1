#pragma once
// A fighter's input source driven by code instead of devices. Tests press its buttons; with
// autoplay on it jumps and shoots by itself on randomised timers, and fires a supershot a
// while after its side receives one, for the simulator, soak runs, benchmarks and the "Duel"
// scene. Every draw comes from the one eng::Random source, so a seed replays a match.
#include "core/fighter_input.h"
#include "platform/component.h"
#include "supershots/supershot_variable.h"

namespace cd {

class CodeDrivenFighterInput : public eng::Component, public IFighterInput {
  public:
    struct Autoplay {
        // Seconds between presses, drawn anew after each press (both ends included); equal
        // ends give a steady rhythm.
        float minShootGap = 0.25f, maxShootGap = 0.9f;
        float minJumpGap = 0.35f, maxJumpGap = 1.6f;
        // How long a jump is held; short holds give short hops.
        float minJumpHold = 0.05f, maxJumpHold = 0.35f;
        // How long a received supershot is held before it is fired, as a person would take a
        // moment to notice it and pick a time.
        float minSupershotDelay = 0.5f, maxSupershotDelay = 4;
    };

    bool autoplay = false;
    Autoplay rhythm;
    // The side's slot that fires next; autoplay uses what lands in it. None: it never fires.
    const SupershotVariable* supershotSlot = nullptr;

    bool isOn = false;
    Side side = Side::left;

    void Initialize(Side s) override { side = s; }
    void TurnOn() override;
    void TurnOff() override;

    // Each delivers only while the source is on, as a device would.
    void PressJump();
    void ReleaseJump();
    void PressShoot();
    void UseSupershot();
    void SwitchSupershot();

  protected:
    void OnFrame() override;
    // Fires a supershot a while after it lands in the slot.
    void PlanSupershot(float dt);

  private:
    float shootTimer_ = 0;
    float jumpTimer_ = 0;
    float holdTimer_ = -1;       // < 0: the jump is not held
    float supershotTimer_ = -1;  // < 0: no supershot planned
};

}  // namespace cd
