#pragma once
// The robot: the base brain, and every 7 to 11 s while it stands on a platform a big blast
// toward the person's side. While the blast plays it does nothing else; what fell due
// meanwhile happens on the first frame after.
#include "bosses/boss_fighter.h"
#include "platform/event.h"
#include "platform/links.h"
#include "platform/scene.h"

namespace cd {

class Fighter;

class BossRobot final : public BossFighter {
  public:
    static constexpr float minBigShootTime = 7;
    static constexpr float maxBigShootTime = 11;

    float nextBigShootTime = 0;
    bool isShootingBig = false;
    eng::Entity* shootPos = nullptr;  // where the blast comes out
    const eng::Template* bigShotInst = nullptr;
    Fighter* fighter = nullptr;
    void DeclareLinks(eng::Links& links) const override {
        links.Need("shootPos", shootPos);
        links.Need("bigShotInst", bigShotInst);
        links.Need("fighter", fighter);
    }

  protected:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

    virtual void CalcNextBigShootTime();

  private:
    void ShootBig();
    void onBigShotDone();

    eng::Subscription bigShotDoneSub_;
};

}  // namespace cd
