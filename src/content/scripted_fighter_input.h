#pragma once
// An input source driven by code rather than devices: tests press its buttons, and the demo
// duel lets it fight on a simple rhythm until a person's or a boss's input takes over.
#include "core/fighter_input.h"
#include "platform/component.h"

namespace cd {

class ScriptedFighterInput : public eng::Component, public IFighterInput {
public:
    // Autoplay: shoot and jump every so many seconds (0 = never).
    float shootEvery = 0;
    float jumpEvery = 0;
    float jumpHold = 0.15f;  // how long an autoplayed jump is held

    bool isOn = false;
    Side side = Side::left;

    void Initialize(Side s) override { side = s; }
    void TurnOn() override { isOn = true; }
    void TurnOff() override { isOn = false; }

    // Each delivers only while the source is on, like a device would.
    void PressJump();
    void ReleaseJump();
    void PressShoot();
    void UseSupershot();
    void SwitchSupershot();

protected:
    void OnFrame() override;

private:
    float shootTimer_ = 0;
    float jumpTimer_ = 0;
    float holdTimer_ = -1;
};

}  // namespace cd
