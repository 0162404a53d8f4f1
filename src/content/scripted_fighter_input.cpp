/*
 * Raises fighter input events from code, either by direct calls or from autoplay timers that go
 * through the same calls and so obey isOn too.
 */
#include "content/scripted_fighter_input.h"

#include "platform/time.h"

namespace cd {

void ScriptedFighterInput::PressJump() {
    if (isOn) jumpButtonDownEvent.Raise();
}
void ScriptedFighterInput::ReleaseJump() {
    if (isOn) jumpButtonUpEvent.Raise();
}
void ScriptedFighterInput::PressShoot() {
    if (isOn) shootButtonDownEvent.Raise();
}
void ScriptedFighterInput::UseSupershot() {
    if (isOn) useSupershotEvent.Raise();
}
void ScriptedFighterInput::SwitchSupershot() {
    if (isOn) switchSupershotEvent.Raise();
}

void ScriptedFighterInput::OnFrame() {
    float dt = eng::Time::deltaTime;
    if (shootEvery > 0 && (shootTimer_ += dt) >= shootEvery) {
        // Subtracting the interval rather than zeroing the timer carries the overshoot on, so the
        // rhythm does not drift with the frame rate.
        shootTimer_ -= shootEvery;
        PressShoot();
    }
    if (jumpEvery > 0 && (jumpTimer_ += dt) >= jumpEvery) {
        jumpTimer_ -= jumpEvery;
        PressJump();
        holdTimer_ = jumpHold;
    }
    // A negative timer means no autoplayed jump is held, so the release comes once, on the frame
    // that crosses zero.
    if (holdTimer_ >= 0 && (holdTimer_ -= dt) < 0) ReleaseJump();
}

}  // namespace cd
