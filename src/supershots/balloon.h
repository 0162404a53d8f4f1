#pragma once
// The balloon supershot's effect: releases a balloon bomb above the arena's centre, pushed
// towards the opponent's side. The supershot is over when the bomb goes off; the balloon
// itself lives on by its own rules.
#include "platform/handle.h"
#include "platform/links.h"
#include "platform/math.h"
#include "platform/scene.h"
#include "supershots/supershot_effect.h"

namespace cd {

class BalloonBomb;
class Fighter;

class Balloon : public SupershotEffect {
  public:
    static constexpr eng::Vec2 kLaunchPoint{0, 3};

    eng::Handle<Fighter> fighter;
    const eng::Template* balloonBombInst = nullptr;
    const eng::Template* spawnVfx = nullptr;
    void DeclareLinks(eng::Links& links) const override {
        links.Need("balloonBombInst", balloonBombInst);
        links.Need("spawnVfx", spawnVfx);
    }
    eng::Handle<BalloonBomb> balloonBomb;

    void onUsedSupershot(Fighter* f) override;
    void onBalloonBombBoom();

  protected:
    void OnDestroy() override;

  private:
    eng::Subscription boomSub_;
};

}  // namespace cd
