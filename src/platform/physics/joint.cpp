/*
 * Makes a Box2D joint when the component is enabled and destroys it when disabled; subclasses
 * supply only the definition. joint_ stays null if either body is absent, and the physics world
 * clears it through Forget when Box2D ends the joint along with a body.
 */
#include "platform/physics/joint.h"

#include <box2d/box2d.h>

#include "platform/physics/box2d_access.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"

namespace eng {

void Joint::OnEnable() {
    Rigidbody* self = GetComponent<Rigidbody>();
    if (!self || !Box2DAccess::Body(*self) || !connectedBody || !Box2DAccess::Body(*connectedBody))
        return;
    // Bodies take their authored settings first, so the joint starts from their real places.
    Physics().FlushPending();
    joint_ = Make(*self, *connectedBody);
    if (joint_) {
        // The world's destruction listener reads this back to find the component whose joint_ it
        // must clear.
        joint_->GetUserData().pointer = reinterpret_cast<uintptr_t>(this);
    }
}

void Joint::OnDisable() {
    // Already null after Forget or an earlier disable, so a joint is not destroyed twice.
    if (!joint_) return;
    Box2DAccess::World(Physics()).DestroyJoint(joint_);
    joint_ = nullptr;
}

Vec2 Joint::WorldAnchor() const {
    if (joint_) {
        b2Vec2 p = joint_->GetAnchorA();
        return {p.x, p.y};
    }
    return entity().TransformPoint(anchor);
}

Vec2 Joint::ConnectedWorldAnchor() const {
    if (joint_) {
        b2Vec2 p = joint_->GetAnchorB();
        return {p.x, p.y};
    }
    // With no connected body both anchors coincide.
    return connectedBody ? connectedBody->entity().TransformPoint(connectedAnchor) : WorldAnchor();
}

b2Joint* HingeJoint::Make(Rigidbody& self, Rigidbody& other) {
    b2RevoluteJointDef def;
    // One world point sets both local anchors, so connectedAnchor plays no part in a hinge.
    def.Initialize(Box2DAccess::Body(self), Box2DAccess::Body(other),
                   ToB2(self.entity().TransformPoint(anchor)));
    def.collideConnected = collideConnected;
    return Box2DAccess::World(Physics()).CreateJoint(&def);
}

b2Joint* DistanceJoint::Make(Rigidbody& self, Rigidbody& other) {
    b2DistanceJointDef def;
    def.Initialize(Box2DAccess::Body(self), Box2DAccess::Body(other),
                   ToB2(self.entity().TransformPoint(anchor)),
                   ToB2(other.entity().TransformPoint(connectedAnchor)));
    // Initialize sets the lengths from the measured anchor distance, so these assignments must
    // come after it.
    def.length = length;
    def.minLength = minLength;
    def.maxLength = maxLength;
    def.stiffness = stiffness;
    def.damping = damping;
    def.collideConnected = collideConnected;
    return Box2DAccess::World(Physics()).CreateJoint(&def);
}

}  // namespace eng
