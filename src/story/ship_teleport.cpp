/*
 * Turns the ship animation's drop event into a falling crate: OnAnimationEvent matches the name
 * and calls ON_DROP_CRATES, which spawns the crate at the ship and throws it with random speed and
 * spin.
 */
#include "story/ship_teleport.h"

#include "platform/physics/rigidbody.h"
#include "platform/random.h"

namespace cd {

void ShipTeleport::ON_DROP_CRATES() {
    if (!introCrateInst) return;
    eng::Entity& crate = scene().Instantiate(*introCrateInst, entity().Position());
    crate.SetRotation(0);
    // Drawn in this order, so a seeded run drops the same crates.
    const float down = eng::Random::Range(kMinDropSpeed, kMaxDropSpeed);
    const float side = eng::Random::Range(-kMaxSideSpeed, kMaxSideSpeed);
    if (auto* rb = crate.GetComponent<eng::Rigidbody>()) {
        // An impulse is divided by mass: 5 on a body of mass 2 adds a speed of 2.5.
        rb->AddForce({side, -down}, eng::ForceMode::Impulse);
        rb->SetAngularVelocity(eng::Random::Range(-kMaxSpin, kMaxSpin));
    }
}

bool ShipTeleport::OnAnimationEvent(std::string_view name) {
    if (name != "ON_DROP_CRATES") return false;
    ON_DROP_CRATES();
    return true;
}

}  // namespace cd
