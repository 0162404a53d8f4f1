/*
 * Launches a balloon bomb for the fighter using the supershot, then waits for its boom event to
 * report the supershot done.
 */
#include "supershots/balloon.h"

#include "core/fighter.h"
#include "supershots/balloon_bomb.h"

namespace cd {

void Balloon::OnDestroy() {
    SupershotEffect::OnDestroy();
    // The handler captures this, and the bomb is a separate entity that can outlive the effect, so
    // the subscription must not remain.
    boomSub_.Reset();
}

void Balloon::onUsedSupershot(Fighter* f) {
    fighter = f;
    if (!balloonBombInst) return;
    eng::Entity& copy = scene().Instantiate(*balloonBombInst, kLaunchPoint);
    balloonBomb = copy.GetComponent<BalloonBomb>();
    // Towards the other side: a left user's balloon goes to +x.
    const eng::Vec2 dir{f && f->MySide() == Side::right ? -1.0f : 1.0f, 0};
    if (BalloonBomb* bomb = balloonBomb.Get()) {
        bomb->Init(f ? &f->entity() : nullptr, dir);
        boomSub_ = bomb->boomEvent.Subscribe([this] { onBalloonBombBoom(); });
    }
    if (spawnVfx) scene().Instantiate(*spawnVfx, kLaunchPoint);
}

void Balloon::onBalloonBombBoom() {
    Done();
}

}  // namespace cd
