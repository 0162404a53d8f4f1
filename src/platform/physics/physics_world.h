#pragma once
// 2D physics over Box2D. Game code reaches it through Rigidbody, the colliders and the
// Physics queries; it never sees Box2D. Contact and trigger callbacks are queued during the
// step and delivered after it, so handlers may destroy anything.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/handle.h"
#include "platform/math.h"

class b2World;

namespace eng {

class Collider;
class Rigidbody;

using LayerMask = std::uint16_t;
constexpr LayerMask kAllLayers = 0xffff;
constexpr int kLayerCount = 16;

// What a component hears about a touching pair (not for triggers).
struct Contact {
    Collider* self = nullptr;   // the collider of the receiving entity
    Collider* other = nullptr;  // the collider it touches
    Vec2 points[2];
    int pointCount = 0;
    Vec2 normal;            // unit, from `other` towards `self`: the way `self` is pushed
    Vec2 relativeVelocity;  // other's velocity minus self's
};

struct RaycastHit {
    Collider* collider = nullptr;
    Vec2 point;
    Vec2 normal;
    float distance = 0;
    explicit operator bool() const { return collider != nullptr; }
};

class PhysicsWorld {
  public:
    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // (0, -1) unless changed: the jump model sets gravity scales against it.
    Vec2 gravity() const;
    void SetGravity(Vec2 g);

    void Step(float dt);
    void DeliverCallbacks();

    // Contacts between exactly this pair are ignored (or allowed again).
    void IgnoreCollision(Collider& a, Collider& b, bool ignore = true);
    bool IsIgnored(const Collider& a, const Collider& b) const;
    // Whether colliders on these two layers touch (all do by default).
    void SetLayerCollision(int layerA, int layerB, bool collide);
    bool LayersCollide(int layerA, int layerB) const;

    RaycastHit Raycast(Vec2 origin, Vec2 direction, float distance, LayerMask mask = kAllLayers,
                       bool includeTriggers = true) const;
    // The same against the bodies built so far, leaving those that wait for the next step
    // alone: a look that must not change the match, such as an autopilot's. A query builds
    // what waits, and a body built early meets the step otherwise, so a replay, which plays
    // without the look, would play another match.
    RaycastHit RaycastBuilt(Vec2 origin, Vec2 direction, float distance,
                            LayerMask mask = kAllLayers, bool includeTriggers = true) const;
    // Every collider along the ray, nearest first.
    std::vector<RaycastHit> RaycastAll(Vec2 origin, Vec2 direction, float distance,
                                       LayerMask mask = kAllLayers,
                                       bool includeTriggers = true) const;
    std::vector<Collider*> OverlapCircle(Vec2 center, float radius, LayerMask mask = kAllLayers,
                                         bool includeTriggers = true) const;
    std::vector<Collider*> OverlapBox(Vec2 center, Vec2 size, float angleDegrees = 0,
                                      LayerMask mask = kAllLayers,
                                      bool includeTriggers = true) const;

    std::size_t BodyCount() const;
    // A new Box2D world, as a new runtime has, when no body is left in this one: its order of
    // bodies and contacts follows everything the world held before, so a match that starts
    // afresh plays the same wherever it is played. Gravity and the layers stay as they are.
    // False, changing nothing, while bodies remain.
    bool StartAfresh();
    // Wall seconds spent in Step since the world was made: Box2D's solve plus keeping bodies
    // and entities in step (the simulator quotes it).
    double TotalStepSeconds() const;

    // --- for the physics components
    void Register(Rigidbody* body);
    void Unregister(Rigidbody* body);
    void RegisterStatic(Collider* collider);  // a collider with a static body of its own
    void UnregisterStatic(Collider* collider);
    // Shapes and body settings are applied lazily, before the next step or query, so values
    // set right after AddComponent take effect.
    void QueueBuild(Collider* collider);
    void CancelBuild(const Collider* collider);
    void QueueConfigure(Rigidbody* body);
    void CancelConfigure(const Rigidbody* body);
    void FlushPending() const;
    void Forget(const Collider* collider);

  private:
    // Box2D stays inside the engine: its physics code reaches the native objects through
    // box2d_access.h, which game code never includes.
    friend struct Box2DAccess;
    b2World& native();
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// The current runtime's world, for game code.
PhysicsWorld& Physics();

}  // namespace eng
