#pragma once
// A boss's input source: the brain's commands become the same five events a person's input
// raises, so the fighter cannot tell who plays it. Commands count only while the person's
// (left) fighter lives and the source is on.
#include "core/fighter_input.h"
#include "platform/component.h"

namespace cd {

class Fighter;

class BossFighterInput : public eng::Component, public IFighterInput {
  public:
    bool isPlayerReady = false;
    bool isJumpDown = false;
    bool isOn = false;

    bool IsJumpDown() const { return isJumpDown; }

    void Initialize(Side) override {}
    void TurnOn() override { isOn = true; }
    void TurnOff() override { isOn = false; }

    void JumpDown();
    void JumpUp();
    void Shoot();
    void UseSupershot();
    void SwitchSupershot();

  protected:
    void OnEnable() override;

  private:
    bool Live() const { return isPlayerReady && isOn; }
    void onFighterCreated(Side side, Fighter* fighter);
    void onFighterDied(Side side);
};

}  // namespace cd
