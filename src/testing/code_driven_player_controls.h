#pragma once
// A Player's side handed to code: it asks for a spawn a random moment after spawning is
// switched on (a death, or the start of the match), and gives every fighter an autoplaying
// CodeDrivenFighterInput (or, aiming, an AimingFighterInput) that fires what lands in its
// side's supershot slot.
#include "core/player_controls.h"
#include "platform/component.h"
#include "testing/code_driven_fighter_input.h"

namespace cd {

class CodeDrivenPlayerControls : public eng::Component, public IPlayerControls {
  public:
    float minRespawnDelay = 0.3f, maxRespawnDelay = 1.5f;
    CodeDrivenFighterInput::Autoplay rhythm;
    bool aiming = false;  // the aiming autopilot instead of the timer one

    void SetSpawnEnabled(bool on) override;
    bool SpawnEnabled() const override { return spawnEnabled_; }
    IFighterInput& AttachFighterInput(eng::Entity& fighter, Side side) override;

  protected:
    void OnFrame() override;

  private:
    bool spawnEnabled_ = false;
    float wait_ = -1;  // < 0: no spawn planned
};

}  // namespace cd
