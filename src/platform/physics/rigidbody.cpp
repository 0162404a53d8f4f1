/*
 * Keeps a Box2D body and its entity in the same place. BeforeStep pushes a move of the entity into
 * the body, settles the mass and sets the speed for the step; BeginCarry then adds a kinematic
 * parent's velocity; AfterStep takes that off again, restores frozen axes and writes the body's
 * pose back to the entity. Both directions record the pose they last agreed on, which is how a
 * move made by game code is told from one made by the simulation.
 */
#include "platform/physics/rigidbody.h"

#include <box2d/box2d.h>

#include <cmath>

#include "platform/physics/box2d_access.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "platform/time.h"

namespace eng {

namespace {
b2BodyType ToB2(BodyType t) {
    switch (t) {
        case BodyType::Static:
            return b2_staticBody;
        case BodyType::Kinematic:
            return b2_kinematicBody;
        default:
            return b2_dynamicBody;
    }
}
bool Near(Vec2 a, Vec2 b) {
    return std::fabs(a.x - b.x) < 1e-5f && std::fabs(a.y - b.y) < 1e-5f;
}
}  // namespace

void Rigidbody::OnCreate() {
    b2BodyDef def;
    def.type = ToB2(bodyType);
    Vec2 p = entity().Position();
    def.position.Set(p.x, p.y);
    def.angle = entity().Rotation() * kDeg2Rad;
    def.gravityScale = gravityScale;
    def.linearDamping = linearDrag;
    def.angularDamping = angularDrag;
    def.fixedRotation = freezeRotation;
    def.bullet = continuous;
    def.enabled = false;  // enabled with the component
    body_ = Box2DAccess::World(Physics()).CreateBody(&def);
    // The body is created at this pose, so recording it as already synced makes the next pull do
    // nothing unless the entity moves in between.
    lastPosition_ = p;
    lastRotation_ = entity().Rotation();
    Affine m = entity().WorldMatrix();
    lastAxis_ = {m.a, m.b};
    Physics().Register(this);
    Physics().QueueConfigure(this);
    // Colliders that came before this body move onto it.
    for (Collider* c : entity().GetComponentsInChildren<Collider>(true))
        if (c->IsActiveAndEnabled() && c->entity().GetComponentInParent<Rigidbody>() == this)
            c->Refresh();
}

// Box2D works the mass out again from the shapes when the type or the fixed rotation changes,
// which drops a mass override; Ready or BeforeStep puts it back before it matters.
void Rigidbody::ApplySettings() {
    if (!body_) return;
    body_->SetType(ToB2(bodyType));
    body_->SetGravityScale(gravityScale);
    body_->SetLinearDamping(linearDrag);
    body_->SetAngularDamping(angularDrag);
    body_->SetFixedRotation(freezeRotation);
    body_->SetBullet(continuous);
    PullFromEntity();
}

// The pull comes first, so a body whose entity moved while it was disabled enters the simulation
// at the new place and makes no contacts at the old one.
void Rigidbody::OnEnable() {
    PullFromEntity();
    body_->SetEnabled(true);
}

void Rigidbody::OnDisable() {
    if (body_) body_->SetEnabled(false);
}

// Attached colliders let go while the body still exists, because DestroyBody frees its fixtures
// too. Clearing the pointer last turns later calls such as SetVelocity into no-ops.
void Rigidbody::OnDestroy() {
    if (!body_) return;
    for (Collider* c : entity().GetComponentsInChildren<Collider>(true))
        if (c->body_ == this) c->Release();
    Physics().Unregister(this);
    Physics().CancelConfigure(this);
    Box2DAccess::World(Physics()).DestroyBody(body_);
    body_ = nullptr;
}

Vec2 Rigidbody::velocity() const {
    if (!body_) return {};
    b2Vec2 v = body_->GetLinearVelocity();
    return {v.x, v.y};
}

void Rigidbody::SetVelocity(Vec2 v) {
    if (!body_) return;
    if (freezeX) v.x = 0;
    if (freezeY) v.y = 0;
    body_->SetLinearVelocity({v.x, v.y});
    if (v.SqrLength() > 0) body_->SetAwake(true);
}

float Rigidbody::angularVelocity() const {
    return body_ ? body_->GetAngularVelocity() * kRad2Deg : 0;
}

void Rigidbody::SetAngularVelocity(float dps) {
    if (body_ && !freezeRotation) body_->SetAngularVelocity(dps * kDeg2Rad);
}

void Rigidbody::SetGravityScale(float scale) {
    gravityScale = scale;
    if (body_) {
        body_->SetGravityScale(scale);
        // A sleeping body is not integrated, so without this it would hang still under its new
        // gravity.
        body_->SetAwake(true);
    }
}

void Rigidbody::SetBodyType(BodyType type) {
    bodyType = type;
    if (body_) body_->SetType(ToB2(type));
}

void Rigidbody::SetFreezeRotation(bool freeze) {
    freezeRotation = freeze;
    if (body_) body_->SetFixedRotation(freeze);
}

// Ready runs first because Box2D divides by the mass: an impulse of 6 on a mass of 2 adds 3 to the
// speed at once, while a force acts over the next step.
void Rigidbody::AddForce(Vec2 f, ForceMode mode) {
    if (!body_) return;
    Ready();
    if (mode == ForceMode::Impulse)
        body_->ApplyLinearImpulseToCenter({f.x, f.y}, true);
    else
        body_->ApplyForceToCenter({f.x, f.y}, true);
}

void Rigidbody::AddForceAtPosition(Vec2 f, Vec2 p, ForceMode mode) {
    if (!body_) return;
    Ready();
    if (mode == ForceMode::Impulse)
        body_->ApplyLinearImpulse({f.x, f.y}, {p.x, p.y}, true);
    else
        body_->ApplyForce({f.x, f.y}, {p.x, p.y}, true);
}

void Rigidbody::AddTorque(float torque, ForceMode mode) {
    if (!body_) return;
    Ready();
    if (mode == ForceMode::Impulse)
        body_->ApplyAngularImpulse(torque, true);
    else
        body_->ApplyTorque(torque, true);
}

// Only notes the target. BeforeStep turns it into a velocity and AfterStep clears it, so the last
// call before a step wins.
void Rigidbody::MovePosition(Vec2 target) {
    hasDriveTarget_ = true;
    driveTarget_ = target;
}

Vec2 Rigidbody::position() const {
    if (!body_) return entity().Position();
    b2Vec2 p = body_->GetPosition();
    return {p.x, p.y};
}

float Rigidbody::Mass() const {
    if (!body_) return 0;
    const_cast<Rigidbody*>(this)->Ready();
    return body_->GetMass();
}

void Rigidbody::Ready() {
    // The mass comes with the shapes, which are built lazily: a force or impulse needs it now.
    Physics().FlushPending();
    ApplyMassOverride();
}

// Runs before each step and each force, since rebuilt shapes reset the mass; the comparison makes
// the repeat cheap.
void Rigidbody::ApplyMassOverride() {
    if (mass <= 0 || bodyType != BodyType::Dynamic || std::fabs(body_->GetMass() - mass) < 1e-6f)
        return;
    b2MassData md;
    body_->GetMassData(&md);
    md.mass = mass;
    // The shapes' inertia is kept as it is. A body that reports none gets a tenth of the mass, so
    // a mass of 2 gives 0.2.
    md.I = md.I > 0 ? md.I : mass * 0.1f;
    body_->SetMassData(&md);
}

void Rigidbody::PullFromEntity() {
    if (!body_) return;
    // One walk up the hierarchy; the angle is only worked out when the entity really turned.
    Affine m = entity().WorldMatrix();
    Vec2 p{m.tx, m.ty};
    bool turned = std::fabs(m.a - lastAxis_.x) > 1e-5f || std::fabs(m.b - lastAxis_.y) > 1e-5f;
    // Small moves are not lost: the last pose stays unchanged here, so a drift of 0.000004 a step
    // adds up and passes the tolerance on the third.
    if (Near(p, lastPosition_) && !turned) return;
    float r = turned ? entity().Rotation() : lastRotation_;
    body_->SetTransform({p.x, p.y}, r * kDeg2Rad);
    body_->SetAwake(true);
    lastPosition_ = p;
    lastRotation_ = r;
    lastAxis_ = {m.a, m.b};
}

void Rigidbody::BeforeStep(float dt) {
    if (!body_ || !IsActiveAndEnabled()) return;
    PullFromEntity();
    ApplyMassOverride();
    if (hasDriveTarget_) {
        // Kinematic driving: the velocity that lands exactly on the target after this step.
        b2Vec2 p = body_->GetPosition();
        // From x = 1 to a target of 1.5 with dt = 0.02 this gives a speed of 25. A velocity,
        // unlike a teleport, lets contacts push and carry what the body touches.
        body_->SetLinearVelocity({(driveTarget_.x - p.x) / dt, (driveTarget_.y - p.y) / dt});
        body_->SetAwake(true);
    }
    b2Vec2 v = body_->GetLinearVelocity();
    // Applied after the drive velocity, so a frozen axis ignores the target as well.
    if (freezeX) v.x = 0;
    if (freezeY) v.y = 0;
    body_->SetLinearVelocity(v);
    frozenPosition_ = {body_->GetPosition().x, body_->GetPosition().y};
}

void Rigidbody::BeginCarry(float dt) {
    carry_ = {};
    const Rigidbody* carrier = nullptr;
    if (body_ && bodyType == BodyType::Dynamic && IsActiveAndEnabled())
        if (const Entity* up = entity().parent()) carrier = up->GetComponentInParent<Rigidbody>();
    // Only the nearest body above counts: if it is not an enabled kinematic one, the search does
    // not go on to a body further up.
    if (carrier && (carrier->bodyType != BodyType::Kinematic || !carrier->IsActiveAndEnabled()))
        carrier = nullptr;
    const bool boarding = carrier && carrier_ != carrier;
    // Stored even when null, so a body that leaves a carrier and returns to it boards afresh.
    carrier_ = carrier;
    if (!carrier) return;
    carry_ = carrier->velocity();
    b2Vec2 v = body_->GetLinearVelocity();
    if (boarding) {
        // The contact that landed the body already matched the carrier's speed across it;
        // that part is the carrier's, not the body's own. Along the contact the body keeps
        // its own speed and takes the carrier's besides, so it rides without sliding.
        constexpr float kMatched = 0.05f;
        // With the carrier at 2, a body landing at 2.03 keeps 0.03 of its own and moves at 2.03
        // for the step; one landing at 5 keeps all of it and moves at 7.
        if (std::fabs(v.x - carry_.x) < kMatched) v.x -= carry_.x;
        if (std::fabs(v.y - carry_.y) < kMatched) v.y -= carry_.y;
    }
    if (carry_.SqrLength() == 0) return;
    // Frozen axes too: frozen means still on the carrier, not still in the world.
    body_->SetLinearVelocity({v.x + carry_.x, v.y + carry_.y});
    body_->SetAwake(true);
    // AfterStep puts frozen axes back to this position, so it has to travel with the carrier.
    frozenPosition_ += carry_ * dt;
}

void Rigidbody::AfterStep() {
    if (!body_ || !IsActiveAndEnabled()) return;
    if (carry_.SqrLength() > 0) {
        const b2Vec2 v = body_->GetLinearVelocity();
        body_->SetLinearVelocity({v.x - carry_.x, v.y - carry_.y});
        carry_ = {};
    }
    if (hasDriveTarget_) {
        // The drive velocity was meant for one step; left in place, it would carry the body past
        // the target.
        body_->SetLinearVelocity({0, 0});
        hasDriveTarget_ = false;
    }
    if (freezeX || freezeY) {
        b2Vec2 p = body_->GetPosition();
        if (freezeX) p.x = frozenPosition_.x;
        if (freezeY) p.y = frozenPosition_.y;
        // Contacts can shift a body along an axis whose speed was zeroed. This correction comes
        // before the pose is read below, so the entity receives the restored position.
        body_->SetTransform(p, body_->GetAngle());
    }
    // A static or sleeping body was not moved by the step, so its entity is left alone.
    if (bodyType == BodyType::Static || !body_->IsAwake()) return;
    b2Vec2 p = body_->GetPosition();
    entity().SetPosition({p.x, p.y});
    if (!freezeRotation) entity().SetRotation(body_->GetAngle() * kRad2Deg);
    // Compare later against what the entity really holds (parents may round it).
    Affine m = entity().WorldMatrix();
    lastPosition_ = {m.tx, m.ty};
    lastAxis_ = {m.a, m.b};
    if (!freezeRotation) lastRotation_ = body_->GetAngle() * kRad2Deg;
}

}  // namespace eng
