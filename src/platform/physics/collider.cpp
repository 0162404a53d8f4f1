/*
 * Turns collider components into Box2D fixtures and takes them away again. Enabling or refreshing
 * only queues the collider with the physics world, whose flush later calls BuildNow. Build then
 * picks the body, asks the subclass for shapes in that body's frame and adds one fixture per
 * shape. Without a usable Rigidbody the collider owns a static body, which the world moves after
 * its entity. Release undoes all this and must come before a rebuild, because BuildNow skips a
 * collider that still holds fixtures or its own body.
 */
#include "platform/physics/collider.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "platform/physics/box2d_access.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"

namespace eng {

namespace {

// The frame a body uses: its entity's position and angle, without scale or mirror.
Affine BodyFrame(const Entity& e) {
    float rad = e.Rotation() * kDeg2Rad;
    float cs = std::cos(rad), sn = std::sin(rad);
    Vec2 p = e.Position();
    return {cs, sn, -sn, cs, p.x, p.y};
}

// A circle cannot become an ellipse, so the longer of the two axes decides: under a scale of (2,
// 3) a radius of 0.5 becomes 1.5.
float ScaleOf(const Affine& m) {
    return std::max(std::sqrt(m.a * m.a + m.b * m.b), std::sqrt(m.c * m.c + m.d * m.d));
}

// The area is tested after the transform, so a zero scale is caught too. Clockwise or mirrored
// points give a negative sum, hence the absolute value. A box of 0.001 by 0.0004 has twice the
// area 8e-7 and gives null.
std::unique_ptr<b2Shape> Polygon(const std::vector<Vec2>& local, const Affine& toBody) {
    if (local.size() < 3 || local.size() > b2_maxPolygonVertices) return nullptr;
    b2Vec2 pts[b2_maxPolygonVertices];
    for (std::size_t i = 0; i < local.size(); ++i) pts[i] = ToB2(toBody.Point(local[i]));
    // Box2D asserts on degenerate polygons; a zero-area shape is simply no shape.
    float twiceArea = 0;
    for (std::size_t i = 0, n = local.size(); i < n; ++i)
        twiceArea += b2Cross(pts[i], pts[(i + 1) % n]);
    if (std::fabs(twiceArea) < 1e-6f) return nullptr;
    auto shape = std::make_unique<b2PolygonShape>();
    shape->Set(pts, static_cast<int>(local.size()));
    return shape;
}

std::unique_ptr<b2Shape> Circle(Vec2 center, float radius, const Affine& toBody) {
    auto shape = std::make_unique<b2CircleShape>();
    shape->m_p = ToB2(toBody.Point(center));
    // The lower limit means a zero radius or scale still gives a tiny circle; unlike Polygon, this
    // never returns null.
    shape->m_radius = std::max(radius * ScaleOf(toBody), 0.001f);
    return shape;
}

std::vector<Vec2> BoxCorners(Vec2 center, Vec2 size) {
    Vec2 h = size * 0.5f;
    return {center + Vec2{-h.x, -h.y}, center + Vec2{h.x, -h.y}, center + Vec2{h.x, h.y},
            center + Vec2{-h.x, h.y}};
}

// A null shape becomes an empty list, so Build simply adds no fixture.
template <class T>
std::vector<std::unique_ptr<b2Shape>> One(std::unique_ptr<T> s) {
    std::vector<std::unique_ptr<b2Shape>> out;
    if (s) out.push_back(std::move(s));
    return out;
}
}  // namespace

void Collider::OnEnable() {
    Physics().QueueBuild(this);
}

void Collider::BuildNow() {
    if (IsActiveAndEnabled() && fixtures_.empty() && !ownBody_) Build();
}
void Collider::OnDisable() {
    Release();
}

void Collider::OnDestroy() {
    // Release goes first, as destroying fixtures queues end events; Forget then drops whatever
    // still names this collider.
    Release();
    Physics().Forget(this);
}

void Collider::Refresh() {
    if (!IsActiveAndEnabled()) return;
    // Release also cancels a queued build, so queueing has to follow it.
    Release();
    Physics().QueueBuild(this);
}

void Collider::Build() {
    PhysicsWorld& world = Physics();
    body_ = entity().GetComponentInParent<Rigidbody>();
    if (body_ && body_->IsDestroying()) body_ = nullptr;
    b2Body* body = body_ ? Box2DAccess::Body(*body_) : nullptr;
    const Entity& frameOwner = body ? body_->entity() : entity();
    if (!body) {
        // A Rigidbody without a Box2D body does not count as attached.
        body_ = nullptr;
        b2BodyDef def;
        def.type = b2_staticBody;
        Vec2 p = entity().Position();
        def.position.Set(p.x, p.y);
        def.angle = entity().Rotation() * kDeg2Rad;
        ownBody_ = Box2DAccess::World(world).CreateBody(&def);
        body = ownBody_;
        lastPosition_ = p;
        lastRotation_ = entity().Rotation();
        world.RegisterStatic(this);
    }
    // The inverse removes the body's own position and angle. With an unrotated body at (10, 0) and
    // a collider at (12, 0) scaled by 2, the local point (1, 0) is (14, 0) in the world and (4, 0)
    // on the body.
    Affine toBody = BodyFrame(frameOwner).Inverse() * entity().WorldMatrix();
    for (auto& shape : MakeShapes(toBody)) {
        b2FixtureDef def;
        def.shape = shape.get();
        def.density = density;
        def.friction = friction;
        def.restitution = bounciness;
        def.isSensor = isTrigger;
        def.filter.categoryBits = static_cast<uint16>(1u << (layer & 15));
        def.userData.pointer = reinterpret_cast<uintptr_t>(this);
        fixtures_.push_back(body->CreateFixture(&def));
    }
}

void Collider::Release() {
    PhysicsWorld& world = Physics();
    world.CancelBuild(this);
    if (!fixtures_.empty()) {
        b2Body* body = ownBody_ ? ownBody_ : (body_ ? Box2DAccess::Body(*body_) : nullptr);
        if (body)
            for (b2Fixture* f : fixtures_) body->DestroyFixture(f);
        fixtures_.clear();
    }
    if (ownBody_) {
        world.UnregisterStatic(this);
        Box2DAccess::World(world).DestroyBody(ownBody_);
        ownBody_ = nullptr;
    }
    body_ = nullptr;
    // Whoever was touching this collider hears the end now, while it still exists.
    if (!Box2DAccess::World(world).IsLocked()) world.DeliverCallbacks();
}

void Collider::SyncStaticBody() {
    if (!ownBody_) return;
    Vec2 p = entity().Position();
    float r = entity().Rotation();
    // The comparison is with the last applied place, not the last frame's, so slow drift adds up
    // until it is applied.
    if (std::fabs(p.x - lastPosition_.x) > 1e-5f || std::fabs(p.y - lastPosition_.y) > 1e-5f ||
        std::fabs(r - lastRotation_) > 1e-4f) {
        ownBody_->SetTransform(ToB2(p), r * kDeg2Rad);
        lastPosition_ = p;
        lastRotation_ = r;
    }
}

std::vector<std::unique_ptr<b2Shape>> BoxCollider::MakeShapes(const Affine& toBody) const {
    auto shape = Polygon(BoxCorners(offset, size), toBody);
    // The radius grows the box outwards and is not scaled with the entity.
    if (shape && edgeRadius > 0) shape->m_radius = edgeRadius;
    return One(std::move(shape));
}

std::vector<std::unique_ptr<b2Shape>> CircleCollider::MakeShapes(const Affine& toBody) const {
    return One(Circle(offset, radius, toBody));
}

std::vector<std::unique_ptr<b2Shape>> PolygonCollider::MakeShapes(const Affine& toBody) const {
    std::vector<Vec2> pts;
    for (Vec2 p : points) pts.push_back(p + offset);
    return One(Polygon(pts, toBody));
}

std::vector<std::unique_ptr<b2Shape>> CapsuleCollider::MakeShapes(const Affine& toBody) const {
    float across = vertical ? size.x : size.y;
    float along = vertical ? size.y : size.x;
    // A vertical size of (1, 2) gives a 1 by 1 box and circles of radius 0.5 at 0.5 above and
    // below the centre, 2 high in all. With no straight part left, one circle is enough.
    float straight = along - across;
    if (straight <= 0) return One(Circle(offset, across / 2, toBody));
    Vec2 axis = vertical ? Vec2{0, 1} : Vec2{1, 0};
    Vec2 boxSize = vertical ? Vec2{across, straight} : Vec2{straight, across};
    std::vector<std::unique_ptr<b2Shape>> out;
    if (auto box = Polygon(BoxCorners(offset, boxSize), toBody)) out.push_back(std::move(box));
    out.push_back(Circle(offset + axis * (straight / 2), across / 2, toBody));
    out.push_back(Circle(offset - axis * (straight / 2), across / 2, toBody));
    return out;
}

}  // namespace eng
