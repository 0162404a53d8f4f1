#pragma once
// A physics body for its entity. The entity follows the body after each step; when code
// moves the entity, the body follows it before the next step.
#include "platform/component.h"
#include "platform/handle.h"
#include "platform/math.h"

class b2Body;

namespace eng {

enum class BodyType { Static, Kinematic, Dynamic };
enum class ForceMode { Force, Impulse };

class Rigidbody : public Component {
  public:
    // Authored values (read when the body is made).
    BodyType bodyType = BodyType::Dynamic;
    float gravityScale = 1;
    float linearDrag = 0;
    float angularDrag = 0.05f;
    float mass = 0;  // > 0 overrides the mass the colliders' densities give
    bool freezeRotation = false;
    bool freezeX = false;
    bool freezeY = false;
    bool continuous = false;  // fast movers: no tunnelling through thin platforms

    Vec2 velocity() const;
    void SetVelocity(Vec2 v);
    float angularVelocity() const;  // degrees per second
    void SetAngularVelocity(float degreesPerSecond);
    void SetGravityScale(float scale);
    void SetBodyType(BodyType type);
    void SetFreezeRotation(bool freeze);
    void AddForce(Vec2 force, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode mode = ForceMode::Force);
    void AddTorque(float torque, ForceMode mode = ForceMode::Force);
    // Drives the body to this position over the next step, carrying what stands on it.
    void MovePosition(Vec2 target);
    Vec2 position() const;
    float Mass() const;

    // Syncing with the entity, called by the world around each step.
    void PullFromEntity();
    void BeforeStep(float dt);
    // A dynamic body whose entity is a child of a kinematic body rides along with it: its
    // carrier's velocity is added for the step (after every body has set its own) and taken
    // off again after it, so on the carrier it moves as if the carrier stood still.
    void BeginCarry(float dt);
    void AfterStep();
    // Applies the authored fields to the body (they may be set right after AddComponent).
    void ApplySettings();

  protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    // Box2D stays inside the engine: its physics code reaches the native objects through
    // box2d_access.h, which game code never includes.
    friend struct Box2DAccess;
    b2Body* native() const { return body_; }
    void Ready();
    void ApplyMassOverride();
    b2Body* body_ = nullptr;
    Vec2 lastPosition_;
    float lastRotation_ = 0;
    Vec2 lastAxis_;  // the world matrix's x axis at the last sync: a turn changes it
    bool hasDriveTarget_ = false;
    Vec2 driveTarget_;
    Vec2 frozenPosition_;
    Vec2 carry_;                       // the carrier's velocity added for this step
    Handle<const Rigidbody> carrier_;  // the kinematic body it rode in the last step
};

}  // namespace eng
