#pragma once
// A simple bot for headless matches and soak runs: an input source that jumps and shoots on
// randomised timers, and a companion of a Player that spawns its fighter again a moment after
// each death. Every draw comes from the one eng::Random source, so a seed replays a match.
#include "core/fighter_input.h"
#include "platform/component.h"
#include "platform/scene.h"

namespace cd {

class Player;

class AutopilotFighterInput : public eng::Component, public IFighterInput {
  public:
    // Seconds between presses, drawn anew after each press (both ends included).
    float minShootGap = 0.25f, maxShootGap = 0.9f;
    float minJumpGap = 0.35f, maxJumpGap = 1.6f;
    // How long a jump is held; short holds give short hops.
    float minJumpHold = 0.05f, maxJumpHold = 0.35f;

    Side side = Side::left;
    bool isOn = false;

    void Initialize(Side s) override { side = s; }
    void TurnOn() override;
    void TurnOff() override;

  protected:
    void OnFrame() override;

  private:
    float shootTimer_ = 0;
    float jumpTimer_ = 0;
    float holdTimer_ = -1;  // < 0: the jump is not held
};

// Beside a Player: spawns its side's fighter after a random pause whenever it has none.
class AutopilotPlayer : public eng::Component {
  public:
    float minRespawnDelay = 0.3f, maxRespawnDelay = 1.5f;
    Player* player = nullptr;

  protected:
    void OnCreate() override;
    void OnFrame() override;

  private:
    float wait_ = -1;  // < 0: no spawn planned
};

// The same fighter with the autopilot as its input source. Built once per template and kept
// for the process, like every template.
const eng::Template& AutopilotTemplate(const eng::Template& fighter);

}  // namespace cd
