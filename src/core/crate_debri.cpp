/*
 * Picks a random picture when the piece is created, takes its velocity and spin from Init, which
 * Crate::onDied calls after spawning it, and destroys the piece beyond the view margin.
 */
#include "core/crate_debri.h"

#include "core/arena_view.h"
#include "core/crate.h"
#include "platform/graphics/sprite_renderer.h"
#include "platform/physics/rigidbody.h"
#include "platform/random.h"

namespace cd {

void CrateDebri::OnCreate() {
    rb = GetComponent<eng::Rigidbody>();
    spriteRenderer = entity().GetComponentInChildren<eng::SpriteRenderer>(true);
    if (!sprites.empty()) {
        // The pick is used directly as an index, so it relies on Range leaving out the upper
        // bound.
        const int pick = eng::Random::Range(0, static_cast<int>(sprites.size()));
        if (spriteRenderer) spriteRenderer->sprite = sprites[static_cast<std::size_t>(pick)];
    }
}

void CrateDebri::Init(eng::Vec3 dir) {
    if (!rb) return;
    rb->SetVelocity(dir.xy() * eng::Random::Range(minMoveSpeed, maxMoveSpeed));
    rb->SetAngularVelocity(eng::Random::Range(minAngularSpeed, maxAngularSpeed));
}

void CrateDebri::OnPhysicsStep() {
    if (const IArenaView* cam = IArenaView::Current())
        if (cam->IsBeyondView(entity().Position(), kCrateRemoveMargin)) entity().Destroy();
}

}  // namespace cd
