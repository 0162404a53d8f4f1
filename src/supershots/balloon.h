#pragma once
// The balloon supershot's effect: releases a balloon bomb above the arena's centre, pushed
// towards the opponent's side. The supershot is over when the bomb goes off; the balloon
// itself lives on by its own rules.
#include "platform/component.h"
#include "platform/handle.h"
#include "platform/math.h"
#include "platform/scene.h"
#include "supershots/supershot_doneable.h"

namespace cd {

class BalloonBomb;
class Fighter;
class Supershot;

class Balloon : public eng::Component, public ISupershotDoneable {
public:
    static constexpr eng::Vec2 kLaunchPoint{0, 3};

    Supershot* supershot = nullptr;
    eng::Handle<Fighter> fighter;
    const eng::Template* balloonBombInst = nullptr;
    const eng::Template* spawnVfx = nullptr;
    eng::Handle<BalloonBomb> balloonBomb;

    void onUsedSupershot(Fighter* f);
    void onBalloonBombBoom();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    eng::Subscription usedSub_;
    eng::Subscription boomSub_;
};

}  // namespace cd
