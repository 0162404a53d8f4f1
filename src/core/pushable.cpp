/*
 * Turns a knock into one impulse of limited length.
 */
#include "core/pushable.h"

#include "platform/physics/rigidbody.h"

namespace cd {

void Pushable::OnCreate() {
    if (!rbody) rbody = GetComponent<eng::Rigidbody>();
}

void Pushable::Push(eng::Vec2 force) {
    // With a cap of 6, (6, 8) becomes (3.6, 4.8).
    if (force.Length() > maxPushForce) force = force.Normalized() * maxPushForce;
    if (rbody) rbody->AddForce(force, eng::ForceMode::Impulse);
}

}  // namespace cd
