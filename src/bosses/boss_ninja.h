#pragma once
// The ninja: the base boss's jumps, quicker shots, and every 3 to 7 seconds its own gravity
// turned over, so it stands on platforms and hangs under them by turns.
#include "bosses/boss_fighter.h"
#include "platform/links.h"
#include "platform/scene.h"

namespace cd {

class Fighter;

class BossNinja : public BossFighter {
  public:
    static constexpr float minWaitSwitchTime = 3;
    static constexpr float maxWaitSwitchTime = 7;

    float nextSwitchTime = 0;
    Fighter* fighter = nullptr;
    const eng::Template* switchVfx = nullptr;  // shows the turn where it happens
    void DeclareLinks(eng::Links& links) const override {
        links.Need("fighter", fighter);
        links.Need("switchVfx", switchVfx);
    }

  protected:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    virtual void CalcNextSwitchTime();

  private:
    void SwitchGravity();
};

}  // namespace cd
