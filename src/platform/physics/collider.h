#pragma once
// Colliders: boxes, circles, polygons and capsules. A collider joins the Rigidbody on its
// entity or nearest ancestor; without one it is static. Geometry is in the entity's local
// space, so scale and mirroring apply. The shape is built before the next physics step or
// query, so fields set right after AddComponent count; later changes need Refresh().
#include <memory>
#include <vector>

#include "platform/component.h"
#include "platform/math.h"

class b2Body;
class b2Fixture;
class b2Shape;

namespace eng {

class Rigidbody;

class Collider : public Component {
  public:
    Vec2 offset;
    bool isTrigger = false;
    float friction = 0.4f;
    float bounciness = 0;
    float density = 1;
    int layer = 0;  // 0..15

    Rigidbody* attachedRigidbody() const { return body_; }
    // Rebuilds the shape after its geometry or flags changed at run time.
    void Refresh();

    // Moves a body-less (static) collider with its entity.
    void SyncStaticBody();
    void BuildNow();

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    // Builds the shapes; `toBody` maps entity-local points into the body's frame.
    virtual std::vector<std::unique_ptr<b2Shape>> MakeShapes(const Affine& toBody) const = 0;

  private:
    // Box2D stays inside the engine: its physics code reaches the native objects through
    // box2d_access.h, which game code never includes.
    friend struct Box2DAccess;
    friend class Rigidbody;
    const std::vector<b2Fixture*>& native() const { return fixtures_; }
    void Build();
    void Release();
    std::vector<b2Fixture*> fixtures_;
    b2Body* ownBody_ = nullptr;  // a static body when no Rigidbody is attached
    Rigidbody* body_ = nullptr;
    Vec2 lastPosition_;
    float lastRotation_ = 0;
};

class BoxCollider : public Collider {
  public:
    Vec2 size{1, 1};
    float edgeRadius = 0;

  protected:
    std::vector<std::unique_ptr<b2Shape>> MakeShapes(const Affine& toBody) const override;
};

class CircleCollider : public Collider {
  public:
    float radius = 0.5f;

  protected:
    std::vector<std::unique_ptr<b2Shape>> MakeShapes(const Affine& toBody) const override;
};

// A convex polygon of up to 8 points (Box2D's limit), counter-clockwise or not.
class PolygonCollider : public Collider {
  public:
    std::vector<Vec2> points;

  protected:
    std::vector<std::unique_ptr<b2Shape>> MakeShapes(const Affine& toBody) const override;
};

// A vertical or horizontal capsule: a box with rounded ends (a box and two circles).
class CapsuleCollider : public Collider {
  public:
    Vec2 size{1, 2};
    bool vertical = true;

  protected:
    std::vector<std::unique_ptr<b2Shape>> MakeShapes(const Affine& toBody) const override;
};

}  // namespace eng
