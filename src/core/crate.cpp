/*
 * Throws a crate up with random speed and spin, and breaks it apart when its health reports death.
 * The death handler raises destroyedEvent for the payload, spawns the debris and then destroys the
 * crate. A crate that drifts out of view is destroyed without that event, so its payload does
 * nothing.
 */
#include "core/crate.h"

#include "core/arena_view.h"
#include "core/crate_debri.h"
#include "core/health.h"
#include "core/sfx.h"
#include "platform/physics/rigidbody.h"
#include "platform/random.h"
#include "platform/scene.h"

namespace cd {

void Crate::OnCreate() {
    rb = GetComponent<eng::Rigidbody>();
    health = GetComponent<Health>();
    if (health) {
        health->health = health->initialHealth = 1;
        diedSub_ = health->diedEvent.Subscribe([this](eng::Entity* damager) { onDied(damager); });
    }
}

void Crate::OnDestroy() {
    diedSub_.Reset();
}

void Crate::OnStart() {
    if (!rb) return;
    rb->SetVelocity(eng::Vec2{0, 1} * eng::Random::Range(minMoveSpeed, maxMoveSpeed));
    // A draw of 0.5 or more spins one way and a smaller one the other, so the angular range holds
    // magnitudes only.
    const float s = eng::Random::Value() - 0.5f >= 0 ? 1.0f : -1.0f;
    rb->SetAngularVelocity(s * eng::Random::Range(minAngularSpeed, maxAngularSpeed));
}

void Crate::OnPhysicsStep() {
    const IArenaView* cam = IArenaView::Current();
    if (!cam) return;
    // Rising or falling alike: a launch from deep below is gone before it is ever seen.
    if (cam->IsBeyondView(entity().Position(), kCrateRemoveMargin)) entity().Destroy();
}

void Crate::onDied(eng::Entity* damager) {
    // A crate already on its way out must not pay or break up again.
    if (entity().IsDestroying()) return;
    destroyedEvent.Raise(damager);
    Sfx::PlayAt("crate destroy", entity().Position());
    const eng::Vec2 at = entity().Position();
    if (crateDestroyVfx) scene().Instantiate(*crateDestroyVfx, at);
    if (crateDebri) {
        for (int i = 0; i < kDebrisPieces; ++i) {
            // Each piece starts within 0.4 of the centre and flies on along its own offset.
            const eng::Vec2 offset = eng::Random::InsideUnitCircle() * 0.4f;
            eng::Entity& piece = scene().Instantiate(*crateDebri, at + offset);
            if (auto* debri = piece.GetComponent<CrateDebri>())
                debri->Init({offset.Normalized(), 0});
        }
    }
    entity().Destroy();
}

}  // namespace cd
