/*
 * Owns the Box2D world, steps it and answers ray and overlap queries. A step first applies queued
 * settings and builds queued colliders, then lets bodies prepare, advances Box2D and finishes each
 * body, parents before children. Contacts are only recorded while Box2D runs and reach components
 * through DeliverCallbacks. Queries flush the same queues first, except RaycastBuilt, so a
 * collider enabled a moment ago is found. Bodies and colliders are kept as raw pointers, so they
 * have to be unregistered and cancelled before they are freed.
 */
#include "platform/physics/physics_world.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <chrono>
#include <set>

#include "platform/physics/box2d_access.h"
#include "platform/physics/collider.h"
#include "platform/physics/contact_dispatch.h"
#include "platform/physics/joint.h"
#include "platform/physics/rigidbody.h"
#include "platform/runtime.h"

namespace eng {

namespace {
// Reads back the pointer that Collider::Build stored in the fixture; callers check for null, which
// a fixture made without a collider would give.
Collider* ColliderOf(b2Fixture* f) {
    return reinterpret_cast<Collider*>(f->GetUserData().pointer);
}
}  // namespace

struct PhysicsWorld::Impl : b2ContactListener, b2ContactFilter, b2DestructionListener {
    b2World world{b2Vec2(0, -1)};
    std::vector<Rigidbody*> bodies;
    std::vector<Collider*> statics;
    std::vector<Collider*> pendingBuilds;
    std::vector<Rigidbody*> pendingConfigs;
    // Scratch space for Step, kept as a member so its capacity is reused from step to step.
    std::vector<std::pair<int, Rigidbody*>> byDepth;
    double stepSeconds = 0;
    // Pairs in the order given by Key; an entry lasts until IgnoreCollision removes it or Forget
    // drops one of its colliders.
    std::set<std::pair<const Collider*, const Collider*>> ignored;
    // One row per layer, one bit per other layer. SetLayerCollision writes both rows, so the
    // matrix stays symmetric and a reader needs to look at only one.
    std::uint16_t layerMatrix[kLayerCount];
    ContactDispatch dispatch;

    Impl() {
        std::fill(std::begin(layerMatrix), std::end(layerMatrix), kAllLayers);
        // Box2D keeps these raw pointers, so an Impl has to stay at its address; StartAfresh
        // replaces the owning pointer and does not move the contents.
        world.SetContactListener(this);
        world.SetContactFilter(this);
        world.SetDestructionListener(this);
    }

    // Box2D ends the joints of a body it destroys; their components must let go of them.
    void SayGoodbye(b2Joint* joint) override {
        if (auto* j = reinterpret_cast<Joint*>(joint->GetUserData().pointer)) j->Forget();
    }
    void SayGoodbye(b2Fixture*) override {}

    // Ordering by address makes (a, b) and (b, a) the same entry.
    static std::pair<const Collider*, const Collider*> Key(const Collider* a, const Collider* b) {
        return a < b ? std::pair{a, b} : std::pair{b, a};
    }

    bool ShouldCollide(b2Fixture* fa, b2Fixture* fb) override {
        Collider* a = ColliderOf(fa);
        Collider* b = ColliderOf(fb);
        if (!a || !b) return true;
        // For layers 2 and 5 this tests bit 5 of row 2. The fixture's own mask bits are not
        // consulted, since this filter replaces the default one.
        if (!(layerMatrix[a->layer & 15] & (1u << (b->layer & 15)))) return false;
        return !ignored.contains(Key(a, b));
    }

    void BeginContact(b2Contact* contact) override { Record(contact, true); }
    void EndContact(b2Contact* contact) override { Record(contact, false); }

    // Runs inside Box2D, when bodies and fixtures may not be created or destroyed, so it stores
    // what the handlers will need and calls none of them. Handles rather than pointers are queued
    // because a collider may be gone by the time of delivery.
    void Record(b2Contact* contact, bool begin) {
        b2Fixture* fa = contact->GetFixtureA();
        b2Fixture* fb = contact->GetFixtureB();
        Collider* a = ColliderOf(fa);
        Collider* b = ColliderOf(fb);
        if (!a || !b || a == b) return;
        ContactDispatch::Pending p;
        p.a = a;
        p.b = b;
        p.begin = begin;
        p.trigger = fa->IsSensor() || fb->IsSensor();
        // Only the start of a solid contact carries geometry and velocities; triggers and end
        // events keep the defaults, with a point count of 0.
        if (!p.trigger && begin) {
            b2WorldManifold wm;
            contact->GetWorldManifold(&wm);
            p.normal = FromB2(wm.normal);
            p.pointCount = contact->GetManifold()->pointCount;
            for (int i = 0; i < p.pointCount && i < 2; ++i) p.points[i] = FromB2(wm.points[i]);
            // Contact begins before the solver has answered it, so these are the velocities of
            // approach.
            p.velocityA = FromB2(fa->GetBody()->GetLinearVelocity());
            p.velocityB = FromB2(fb->GetBody()->GetLinearVelocity());
        }
        dispatch.Push(std::move(p));
    }
};

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) {}
PhysicsWorld::~PhysicsWorld() = default;

Vec2 PhysicsWorld::gravity() const {
    return FromB2(impl_->world.GetGravity());
}
void PhysicsWorld::SetGravity(Vec2 g) {
    impl_->world.SetGravity(ToB2(g));
}

void PhysicsWorld::Step(float dt) {
    const auto started = std::chrono::steady_clock::now();
    FlushPending();
    // Bodies follow entities that code moved.
    for (Collider* c : impl_->statics) c->SyncStaticBody();
    // A separate pass from the one below: merging them would let a rider read a carrier that has
    // not been prepared yet.
    for (Rigidbody* rb : impl_->bodies) rb->BeforeStep(dt);
    // Riders read their carriers' velocities, which every body has set by now.
    for (Rigidbody* rb : impl_->bodies) rb->BeginCarry(dt);
    // Eight velocity and three position iterations: more would stiffen stacks and joints at a
    // higher cost.
    impl_->world.Step(dt, 8, 3);
    // Parents first: a child's world position is only right once its parent has moved.
    auto& order = impl_->byDepth;
    // Depth counts every ancestor entity, with or without a Rigidbody: a root is 0, its grandchild
    // 2. The stable sort keeps registration order among equals, so the result does not vary
    // between runs.
    order.clear();
    for (Rigidbody* rb : impl_->bodies) {
        int depth = 0;
        for (const Entity* e = rb->entity().parent(); e; e = e->parent()) ++depth;
        order.emplace_back(depth, rb);
    }
    std::stable_sort(order.begin(), order.end(),
                     [](auto& x, auto& y) { return x.first < y.first; });
    for (auto& [depth, rb] : order) rb->AfterStep();
    impl_->stepSeconds +=
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
}

// Step does not deliver by itself. This has to run while Box2D is unlocked, as handlers may
// destroy fixtures; Collider::Release makes that check before calling it.
void PhysicsWorld::DeliverCallbacks() {
    impl_->dispatch.Deliver();
}

void PhysicsWorld::IgnoreCollision(Collider& a, Collider& b, bool ignore) {
    // The pair is remembered even if neither collider is built yet: the loops below then find no
    // fixtures, and ShouldCollide applies the rule once they exist.
    auto key = Impl::Key(&a, &b);
    if (ignore)
        impl_->ignored.insert(key);
    else
        impl_->ignored.erase(key);
    // Existing contacts between the pair are re-filtered on the next step.
    for (b2Fixture* f : Box2DAccess::Fixtures(a)) f->Refilter();
    for (b2Fixture* f : Box2DAccess::Fixtures(b)) f->Refilter();
}

bool PhysicsWorld::IsIgnored(const Collider& a, const Collider& b) const {
    return impl_->ignored.contains(Impl::Key(&a, &b));
}

void PhysicsWorld::SetLayerCollision(int la, int lb, bool collide) {
    // Layers wrap into 0..15, as in every other use of a layer here, so 18 means 2.
    la &= 15;
    lb &= 15;
    auto set = [collide](std::uint16_t& row, int bit) {
        if (collide)
            row |= static_cast<std::uint16_t>(1u << bit);
        else
            row &= static_cast<std::uint16_t>(~(1u << bit));
    };
    set(impl_->layerMatrix[la], lb);
    set(impl_->layerMatrix[lb], la);
}

bool PhysicsWorld::LayersCollide(int la, int lb) const {
    return impl_->layerMatrix[la & 15] & (1u << (lb & 15));
}

namespace {
// Shared by all queries. A collider being destroyed can still have fixtures, so it is refused
// here. Layer 3 passes if the mask contains 8.
bool Accept(b2Fixture* f, LayerMask mask, bool includeTriggers) {
    Collider* c = ColliderOf(f);
    if (!c || c->IsDestroying()) return false;
    if (!includeTriggers && f->IsSensor()) return false;
    return mask & (1u << (c->layer & 15));
}

struct ClosestRay : b2RayCastCallback {
    LayerMask mask;
    bool triggers;
    RaycastHit hit;
    float maxDistance;
    float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal,
                        float fraction) override {
        if (!Accept(f, mask, triggers)) return -1;  // ignore and go on
        hit.collider = ColliderOf(f);
        hit.point = FromB2(point);
        hit.normal = FromB2(normal);
        // The ray is cast along a unit direction times maxDistance, so the fraction scales
        // straight to world units: 0.4 of a 10 unit ray is 4.
        hit.distance = fraction * maxDistance;
        // Returning the fraction shortens the ray to this hit. Later reports can only be as near
        // or nearer, so the last one accepted is the closest.
        return fraction;  // clip to the closest
    }
};

// Every fixture the ray crosses; a body with several fixtures may report more than once.
struct AllRay : b2RayCastCallback {
    LayerMask mask;
    bool triggers;
    float maxDistance;
    std::vector<RaycastHit> hits;
    float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal,
                        float fraction) override {
        if (!Accept(f, mask, triggers)) return -1;
        hits.push_back({ColliderOf(f), FromB2(point), FromB2(normal), fraction * maxDistance});
        return 1;  // go on to the end of the ray
    }
};

struct OverlapQuery : b2QueryCallback {
    const b2Shape* shape;
    b2Transform xf;
    LayerMask mask;
    bool triggers;
    std::vector<Collider*> found;
    bool ReportFixture(b2Fixture* f) override {
        // True tells Box2D to go on with the next fixture; false would end the whole query.
        if (!Accept(f, mask, triggers)) return true;
        Collider* c = ColliderOf(f);
        // A capsule can have three fixtures under one collider, but the collider is listed once.
        if (std::find(found.begin(), found.end(), c) != found.end()) return true;
        for (int child = 0; child < f->GetShape()->GetChildCount(); ++child) {
            // The tree query compares bounding boxes only, so a rotated box or a circle may be
            // reported without touching; this is the exact test.
            if (b2TestOverlap(shape, 0, f->GetShape(), child, xf, f->GetBody()->GetTransform())) {
                found.push_back(c);
                break;
            }
        }
        return true;
    }
};

std::vector<Collider*> Overlap(const b2World& world, const b2Shape& shape, const b2Transform& xf,
                               LayerMask mask, bool triggers) {
    OverlapQuery q;
    q.shape = &shape;
    q.xf = xf;
    q.mask = mask;
    q.triggers = triggers;
    b2AABB box;
    shape.ComputeAABB(&box, xf, 0);
    world.QueryAABB(&q, box);
    return q.found;
}
}  // namespace

RaycastHit PhysicsWorld::Raycast(Vec2 origin, Vec2 direction, float distance, LayerMask mask,
                                 bool includeTriggers) const {
    FlushPending();
    return RaycastBuilt(origin, direction, distance, mask, includeTriggers);
}

// Sees only shapes already built: a collider still waiting in the queue is missed. Raycast flushes
// first and then comes here.
RaycastHit PhysicsWorld::RaycastBuilt(Vec2 origin, Vec2 direction, float distance, LayerMask mask,
                                      bool includeTriggers) const {
    Vec2 dir = direction.Normalized();
    // Box2D asserts on a ray of zero length, so a zero direction or a distance of zero or less
    // returns an empty result before reaching it.
    if (dir.SqrLength() == 0 || distance <= 0) return {};
    ClosestRay cb;
    cb.mask = mask;
    cb.triggers = includeTriggers;
    cb.maxDistance = distance;
    impl_->world.RayCast(&cb, ToB2(origin), ToB2(origin + dir * distance));
    return cb.hit;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(Vec2 origin, Vec2 direction, float distance,
                                                 LayerMask mask, bool includeTriggers) const {
    FlushPending();
    Vec2 dir = direction.Normalized();
    if (dir.SqrLength() == 0 || distance <= 0) return {};
    AllRay cb;
    cb.mask = mask;
    cb.triggers = includeTriggers;
    cb.maxDistance = distance;
    impl_->world.RayCast(&cb, ToB2(origin), ToB2(origin + dir * distance));
    // Box2D reports in no set order; ties keep the order reported, which is deterministic.
    std::stable_sort(cb.hits.begin(), cb.hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
        return a.distance < b.distance;
    });
    return cb.hits;
}

std::vector<Collider*> PhysicsWorld::OverlapCircle(Vec2 center, float radius, LayerMask mask,
                                                   bool includeTriggers) const {
    FlushPending();
    b2CircleShape circle;
    circle.m_radius = radius;
    b2Transform xf(ToB2(center), b2Rot(0));
    return Overlap(impl_->world, circle, xf, mask, includeTriggers);
}

std::vector<Collider*> PhysicsWorld::OverlapBox(Vec2 center, Vec2 size, float angle, LayerMask mask,
                                                bool includeTriggers) const {
    FlushPending();
    b2PolygonShape box;
    // SetAsBox takes half extents, so a size of (4, 2) passes 2 and 1.
    box.SetAsBox(size.x / 2, size.y / 2);
    b2Transform xf(ToB2(center), b2Rot(angle * kDeg2Rad));
    return Overlap(impl_->world, box, xf, mask, includeTriggers);
}

std::size_t PhysicsWorld::BodyCount() const {
    return impl_->world.GetBodyCount();
}

bool PhysicsWorld::StartAfresh() {
    // Refuses while any body, registration or queued work remains, because those hold pointers
    // tied to the old world. Gravity, the layer matrix and the step time carry over; ignored pairs
    // and undelivered contacts go with the old Impl.
    const Impl& old = *impl_;
    if (old.world.GetBodyCount() > 0 || !old.bodies.empty() || !old.statics.empty() ||
        !old.pendingBuilds.empty() || !old.pendingConfigs.empty())
        return false;
    auto fresh = std::make_unique<Impl>();
    fresh->world.SetGravity(old.world.GetGravity());
    std::copy(std::begin(old.layerMatrix), std::end(old.layerMatrix), fresh->layerMatrix);
    fresh->stepSeconds = old.stepSeconds;
    impl_ = std::move(fresh);
    return true;
}

double PhysicsWorld::TotalStepSeconds() const {
    return impl_->stepSeconds;
}

// The reference is good only until StartAfresh succeeds, which destroys this world.
b2World& PhysicsWorld::native() {
    return impl_->world;
}

void PhysicsWorld::Register(Rigidbody* body) {
    impl_->bodies.push_back(body);
}

void PhysicsWorld::Unregister(Rigidbody* body) {
    std::erase(impl_->bodies, body);
}

void PhysicsWorld::RegisterStatic(Collider* c) {
    impl_->statics.push_back(c);
}

// Queued at most once, so enabling and then refreshing before a flush leads to a single build.
void PhysicsWorld::QueueBuild(Collider* c) {
    if (std::find(impl_->pendingBuilds.begin(), impl_->pendingBuilds.end(), c) ==
        impl_->pendingBuilds.end())
        impl_->pendingBuilds.push_back(c);
}

void PhysicsWorld::CancelBuild(const Collider* c) {
    std::erase(impl_->pendingBuilds, c);
}

void PhysicsWorld::QueueConfigure(Rigidbody* rb) {
    impl_->pendingConfigs.push_back(rb);
}

void PhysicsWorld::CancelConfigure(const Rigidbody* rb) {
    std::erase(impl_->pendingConfigs, rb);
}

void PhysicsWorld::FlushPending() const {
    // Bodies first, so the colliders built next land on bodies with their final settings.
    while (!impl_->pendingConfigs.empty() || !impl_->pendingBuilds.empty()) {
        // The lists are taken out before the calls, so work queued by ApplySettings or BuildNow
        // goes into the emptied members instead of changing the vector being walked. The outer
        // loop repeats until both are empty.
        auto configs = std::move(impl_->pendingConfigs);
        impl_->pendingConfigs.clear();
        for (Rigidbody* rb : configs) rb->ApplySettings();
        auto builds = std::move(impl_->pendingBuilds);
        impl_->pendingBuilds.clear();
        for (Collider* c : builds) c->BuildNow();
    }
}

void PhysicsWorld::UnregisterStatic(Collider* c) {
    std::erase(impl_->statics, c);
}

// Ignored pairs are matched by address, so a pair left behind could apply to a new collider
// allocated at the same place.
void PhysicsWorld::Forget(const Collider* collider) {
    std::erase_if(impl_->ignored,
                  [collider](auto& k) { return k.first == collider || k.second == collider; });
    impl_->dispatch.Forget(collider);
}

PhysicsWorld& Physics() {
    return Runtime::Current().physics();
}

}  // namespace eng
