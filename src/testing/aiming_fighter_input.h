#pragma once
// The aiming autopilot: plays a fighter as a person would. It shoots only when its shot can
// reach the opponent (the line of its gun crosses them where they will be when the shot
// arrives, with nothing in the way that would stop it), jumps clear of shots it sees coming,
// jumps to get level with an opponent above it, and uses its fighter's ability: the blimp
// holds its glide, the sniper waits for its swinging rifle to cross the opponent, the robot
// fires its laser once the opponent is within the beam's reach. Supershots as the timer
// autopilot fires them. Every draw comes from eng::Random, so a seed replays a match.
#include "platform/handle.h"
#include "platform/math.h"
#include "testing/code_driven_fighter_input.h"

namespace cd {

class Fighter;
class ReloadingWeapon;

class AimingFighterInput final : public CodeDrivenFighterInput {
  public:
    // How long after the moment to act the autopilot acts, as a person reacts.
    float minReaction = 0.05f, maxReaction = 0.12f;
    // Seconds a shot coming its way must be from it before it jumps clear.
    float dodgeHorizon = 0.45f;

  protected:
    void OnStart() override;
    void OnFrame() override;

  private:
    const Fighter* Opponent();
    eng::Vec2 Predict(const Fighter& opponent, float t) const;
    bool ShotReaches(const Fighter& opponent) const;
    bool CrateInLine() const;
    bool ShotComing();
    void Jump(float hold);

    Fighter* fighter_ = nullptr;
    eng::Handle<Fighter> opponent_;
    int opponentScan_ = 0, projectileScan_ = 0;
    float opponentGroundY_ = -1e9f;  // where the opponent last stood
    ReloadingWeapon* weapon_ = nullptr;
    float aimedFor_ = 0;      // seconds the shot has been on the opponent
    float reaction_ = 0;      // seconds to wait once it is
    float holdLeft_ = -1;     // < 0: jump not held
    float wander_ = 0;        // seconds to the next unprompted jump
    bool levelling_ = false;  // in a jump up to the opponent's level
};

}  // namespace cd
