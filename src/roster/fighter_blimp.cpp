#include "roster/fighter_blimp.h"

#include <cmath>

#include "core/fighter.h"
#include "core/fighter_input.h"
#include "platform/entity.h"
#include "platform/particles/particle_system.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/time.h"

namespace cd {

void FighterBlimp::OnCreate() {
    rbody = GetComponent<eng::Rigidbody>();
    fighter = GetComponent<Fighter>();
}

// The spawner gives the fighter its input source after the template is built and before the
// first frame, so the glide listens from then on, after the fighter's own handlers.
void FighterBlimp::OnStart() {
    fighterInput = GetComponent<IFighterInput>();
    if (!fighterInput) return;
    Listen(fighterInput->jumpButtonDownEvent, [this] { OnJumpButtonDown(); });
    Listen(fighterInput->jumpButtonUpEvent, [this] { OnJumpButtonUp(); });
}

void FighterBlimp::OnDisable() {
    SetAscending(false);
}

void FighterBlimp::OnJumpButtonDown() {
    if (!fighter || fighter->jumpsRemaining > 0 || isAscending) return;
    SetAscending(true);
}

void FighterBlimp::OnJumpButtonUp() {
    SetAscending(false);
}

void FighterBlimp::SetAscending(bool on) {
    if (isAscending == on) return;
    isAscending = on;
    if (!ascendEffect) return;
    if (on)
        ascendEffect->Play();
    else
        ascendEffect->Stop();
}

void FighterBlimp::OnPhysicsStep() {
    if (!isAscending || !rbody) return;
    if (fighter && fighter->jumpsRemaining > 0) {
        SetAscending(false);
        return;
    }
    // The step after this handler adds the fighter's strong gravity once more; the cap counts
    // it in, so the speed the body moves at is the cap itself.
    const float pull = eng::Physics().gravity().y * rbody->gravityScale * eng::Time::fixedDeltaTime;
    const eng::Vec2 v = rbody->velocity();
    const float next = v.y + pull;
    if (std::fabs(next) > maxAscendSpeed)
        rbody->SetVelocity({v.x, std::copysign(maxAscendSpeed, next) - pull});
}

}  // namespace cd
