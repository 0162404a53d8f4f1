/*
 * Turns timers, or direct calls from code, into the button events a fighter listens to. TurnOn
 * arms the timers, OnFrame counts them down and calls the press methods, and those raise nothing
 * while the source is off. Raising an event can itself turn the source off, so isOn is tested
 * again between steps.
 */
#include "testing/code_driven_fighter_input.h"

#include "platform/time.h"

namespace cd {

void CodeDrivenFighterInput::TurnOn() {
    isOn = true;
    holdTimer_ = supershotTimer_ = -1;
    // The supershot timer is reset before this return because the aiming autopilot runs with
    // autoplay off and still calls PlanSupershot.
    if (!autoplay) return;
    shootTimer_ = DrawWhim(whims, rhythm.minShootGap, rhythm.maxShootGap);
    jumpTimer_ = DrawWhim(whims, rhythm.minJumpGap, rhythm.maxJumpGap);
}

void CodeDrivenFighterInput::TurnOff() {
    isOn = false;
    holdTimer_ = supershotTimer_ = -1;
}

void CodeDrivenFighterInput::PressJump() {
    if (isOn) jumpButtonDownEvent.Raise();
}
void CodeDrivenFighterInput::ReleaseJump() {
    if (isOn) jumpButtonUpEvent.Raise();
}
void CodeDrivenFighterInput::PressShoot() {
    if (isOn) shootButtonDownEvent.Raise();
}
void CodeDrivenFighterInput::UseSupershot() {
    if (isOn) useSupershotEvent.Raise();
}
void CodeDrivenFighterInput::SwitchSupershot() {
    if (isOn) switchSupershotEvent.Raise();
}

void CodeDrivenFighterInput::OnFrame() {
    if (!autoplay || !isOn) return;
    const float dt = eng::Time::deltaTime;
    if (holdTimer_ >= 0) {
        holdTimer_ -= dt;
        if (holdTimer_ < 0) ReleaseJump();
    }
    jumpTimer_ -= dt;
    if (jumpTimer_ <= 0 && holdTimer_ < 0) {
        jumpTimer_ = DrawWhim(whims, rhythm.minJumpGap, rhythm.maxJumpGap);
        // Set before the press: if the jump ends the life, TurnOff resets the hold to -1, and a
        // later write here would undo that.
        holdTimer_ = DrawWhim(whims, rhythm.minJumpHold, rhythm.maxJumpHold);
        PressJump();
    }
    // The jump may have turned the source off (a death), so check again.
    if (!isOn) return;
    shootTimer_ -= dt;
    if (shootTimer_ <= 0) {
        shootTimer_ = DrawWhim(whims, rhythm.minShootGap, rhythm.maxShootGap);
        PressShoot();
    }
    if (isOn) PlanSupershot(dt);
}

// A delay is drawn when the slot fills, and again when a fired supershot's reserve moves up.
void CodeDrivenFighterInput::PlanSupershot(float dt) {
    if (!supershotSlot || supershotSlot->Empty()) {
        supershotTimer_ = -1;
        return;
    }
    if (supershotTimer_ < 0)
        supershotTimer_ = DrawWhim(whims, rhythm.minSupershotDelay, rhythm.maxSupershotDelay);
    supershotTimer_ -= dt;
    if (supershotTimer_ >= 0) return;
    UseSupershot();
}

}  // namespace cd
