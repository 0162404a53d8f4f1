/*
 * Feeds a fighter random jump and shoot presses through the input events a person's buttons would
 * raise, and respawns the fighter when its player has none. Turning the input on draws fresh
 * timers, and each frame counts them down and raises the events. The respawner works separately,
 * from the state of its Player. The template wrapper puts the input on a fighter without changing
 * the original template.
 */
#include "content/autopilot_fighter_input.h"

#include <map>
#include <memory>

#include "core/fighter.h"
#include "core/player.h"
#include "platform/random.h"
#include "platform/time.h"

namespace cd {

void AutopilotFighterInput::TurnOn() {
    isOn = true;
    shootTimer_ = eng::Random::Range(minShootGap, maxShootGap);
    jumpTimer_ = eng::Random::Range(minJumpGap, maxJumpGap);
    holdTimer_ = -1;
}

void AutopilotFighterInput::TurnOff() {
    isOn = false;
    holdTimer_ = -1;
}

void AutopilotFighterInput::OnFrame() {
    if (!isOn) return;
    const float dt = eng::Time::deltaTime;
    if (holdTimer_ >= 0) {
        holdTimer_ -= dt;
        if (holdTimer_ < 0) jumpButtonUpEvent.Raise();
    }
    jumpTimer_ -= dt;
    // A jump that falls due while the last one is still held waits for the release, so down and up
    // events alternate.
    if (jumpTimer_ <= 0 && holdTimer_ < 0) {
        jumpTimer_ = eng::Random::Range(minJumpGap, maxJumpGap);
        holdTimer_ = eng::Random::Range(minJumpHold, maxJumpHold);
        jumpButtonDownEvent.Raise();
    }
    // The fighter may be turned off by the jump (a death), so check again.
    if (!isOn) return;
    shootTimer_ -= dt;
    if (shootTimer_ <= 0) {
        shootTimer_ = eng::Random::Range(minShootGap, maxShootGap);
        shootButtonDownEvent.Raise();
    }
}

void AutopilotPlayer::OnCreate() {
    if (!player) player = GetComponent<Player>();
}

void AutopilotPlayer::OnFrame() {
    if (!player || player->isFinished || !player->isLevelCreated || player->currentFighter) {
        wait_ = -1;
        return;
    }
    // Drawn once per pause; the reset above clears it as soon as a fighter exists.
    if (wait_ < 0) wait_ = eng::Random::Range(minRespawnDelay, maxRespawnDelay);
    wait_ -= eng::Time::deltaTime;
    if (wait_ < 0) player->CreateFighter();
}

const eng::Template& AutopilotTemplate(const eng::Template& fighter) {
    static std::map<const eng::Template*, std::unique_ptr<eng::Template>> made;
    auto& slot = made[&fighter];
    if (!slot) {
        // The build function keeps this pointer, so the original template must outlive the
        // wrapper.
        const eng::Template* original = &fighter;
        // The autopilot goes first, so it is the input source the fighter binds.
        slot = std::make_unique<eng::Template>(
            eng::Template{original->name, [original](eng::Entity& root) {
                              root.AddComponent<AutopilotFighterInput>();
                              original->build(root);
                          }});
    }
    return *slot;
}

}  // namespace cd
