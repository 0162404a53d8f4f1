#pragma once
// Joints between this entity's Rigidbody and another's (ropes, hinges). A joint made while
// both bodies exist lives while it is enabled; destroying either body ends it.
#include "platform/component.h"
#include "platform/math.h"

class b2Joint;

namespace eng {

class Rigidbody;

class Joint : public Component {
  public:
    Rigidbody* connectedBody = nullptr;
    Vec2 anchor;           // on this body, in its entity's local space
    Vec2 connectedAnchor;  // on the connected body, in its entity's local space
    bool collideConnected = false;

    bool IsConnected() const { return joint_ != nullptr; }
    // The world point of each anchor (for drawing a rope).
    Vec2 WorldAnchor() const;
    Vec2 ConnectedWorldAnchor() const;

    // Called by the physics world when Box2D destroys the joint with one of its bodies.
    void Forget() { joint_ = nullptr; }

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { OnDisable(); }
    virtual b2Joint* Make(Rigidbody& self, Rigidbody& other) = 0;

    b2Joint* joint_ = nullptr;
};

// Pins two bodies together at a point they may turn about.
class HingeJoint : public Joint {
  protected:
    b2Joint* Make(Rigidbody& self, Rigidbody& other) override;
};

// Keeps the anchors apart by up to `maxLength` (a rope) or exactly `length` (a rod).
class DistanceJoint : public Joint {
  public:
    float length = 1;
    float minLength = 0;
    float maxLength = 1;
    float stiffness = 0;  // 0: rigid limits only
    float damping = 0;

  protected:
    b2Joint* Make(Rigidbody& self, Rigidbody& other) override;
};

}  // namespace eng
