/*
 * Keeps a tree of entities with local transforms and active flags. World values are not stored:
 * WorldMatrix multiplies the local matrices up to the root on each call, and the world setters
 * turn their input back into local values. SetActive and SetParent compare the activity in the
 * hierarchy before and after, and only a difference reaches the components of the subtree.
 * Creating, destroying and registering are passed on to the scene.
 */
#include "platform/entity.h"

#include <algorithm>
#include <cmath>
#include <deque>

#include "platform/component.h"
#include "platform/scene.h"

namespace eng {

namespace {
struct Decomposed {
    Vec2 position;
    float rotation;
    Vec2 scale;
    bool mirrored;
};

// Splits M into Translate * [Mirror] * Rotate * Scale with a positive x scale.
Decomposed Decompose(const Affine& m) {
    Decomposed out;
    out.position = {m.tx, m.ty};
    // The mirror flag takes up the sign, so neither scale comes out negative: a scale of (-2, 3)
    // without rotation has determinant -6 and gives mirrored, rotation 0 and scale (2, 3).
    out.mirrored = m.Determinant() < 0;
    float sx = std::sqrt(m.a * m.a + m.b * m.b);
    out.rotation = std::atan2(m.b, out.mirrored ? -m.a : m.a) * kRad2Deg;
    float det = m.Determinant();
    // The determinant is the product of both scales, so dividing by x leaves y. An x scale of
    // almost nothing would make that a division by zero, and y becomes 0 instead.
    float sy = sx > 1e-9f ? (out.mirrored ? -det : det) / sx : 0;
    out.scale = {sx, sy};
    return out;
}
}  // namespace

Entity::Entity(Scene& scene, std::string entityName)
    : name(std::move(entityName)), scene_(&scene) {}

Entity::~Entity() = default;

bool Entity::ActiveInHierarchy() const {
    for (const Entity* e = this; e; e = e->parent_)
        if (!e->activeSelf_) return false;
    return true;
}

void Entity::SetActive(bool active) {
    if (activeSelf_ == active) return;
    bool was = ActiveInHierarchy();
    activeSelf_ = active;
    bool now = ActiveInHierarchy();
    if (was != now) OnHierarchyActivityChanged(now);
}

void Entity::OnHierarchyActivityChanged(bool nowActive) {
    // Every component of the subtree whose activity follows this entity's.
    std::vector<Component*> batch;
    std::vector<const Entity*> stack{this};
    while (!stack.empty()) {
        const Entity* e = stack.back();
        stack.pop_back();
        for (auto& c : e->components_) batch.push_back(c.get());
        // Pushed in reverse, so the stack yields the children in order and each parent before its
        // own. A child switched off itself was inactive before and stays so, hence its subtree is
        // skipped.
        for (auto it = e->children_.rbegin(); it != e->children_.rend(); ++it)
            if ((*it)->activeSelf_) stack.push_back(*it);
    }
    if (nowActive) {
        scene_->Awaken(batch);
    } else {
        // The batch may hold components that are disabled themselves, or that an earlier hook in
        // this loop has just disabled.
        for (Component* c : batch)
            if (c->live_) c->DoDisable();
    }
}

void Entity::SetParent(Entity* newParent, bool keepWorld) {
    if (newParent == parent_ || newParent == this) return;
    if (newParent && newParent->IsDescendantOf(this)) return;  // would make a cycle
    bool wasActive = ActiveInHierarchy();
    // Taken before the links change, while the old parents still define where the entity is.
    Affine world = WorldMatrix();
    if (parent_) std::erase(parent_->children_, this);
    parent_ = newParent;
    if (parent_) parent_->children_.push_back(this);
    if (keepWorld) {
        Affine local = parent_ ? parent_->WorldMatrix().Inverse() * world : world;
        // Position survives exactly up to rounding, but skew does not: under a turned parent with
        // unequal scales the local matrix may hold a shear that rotation and scale cannot express.
        Decomposed d = Decompose(local);
        localPosition = d.position;
        localRotation = d.rotation;
        localScale = d.scale;
        mirrored = d.mirrored;
    }
    bool nowActive = ActiveInHierarchy();
    if (wasActive != nowActive) OnHierarchyActivityChanged(nowActive);
}

// Searches level by level, so the match nearest to this entity wins. Inactive children count; the
// entity itself does not.
Entity* Entity::FindChild(std::string_view childName) const {
    std::deque<const Entity*> queue(children_.begin(), children_.end());
    while (!queue.empty()) {
        const Entity* e = queue.front();
        queue.pop_front();
        if (e->name == childName) return const_cast<Entity*>(e);
        queue.insert(queue.end(), e->children_.begin(), e->children_.end());
    }
    return nullptr;
}

bool Entity::IsDescendantOf(const Entity* other) const {
    for (const Entity* e = parent_; e; e = e->parent_)
        if (e == other) return true;
    return false;
}

Affine Entity::LocalMatrix() const {
    // Most entities never turn: skip the trigonometry for them.
    float cs = 1, sn = 0;
    if (localRotation != 0) {
        float rad = localRotation * kDeg2Rad;
        cs = std::cos(rad);
        sn = std::sin(rad);
    }
    // Mirror * Rotate * Scale
    Affine m{cs * localScale.x, sn * localScale.x, -sn * localScale.y,
             cs * localScale.y, localPosition.x,   localPosition.y};
    // Negating the x row flips the shape about the entity's own origin and leaves its position
    // alone.
    if (mirrored) {
        m.a = -m.a;
        m.c = -m.c;
    }
    return m;
}

Affine Entity::WorldMatrix() const {
    Affine m = LocalMatrix();
    for (const Entity* p = parent_; p; p = p->parent_) m = p->LocalMatrix() * m;
    return m;
}

Vec2 Entity::Position() const {
    if (!parent_) return localPosition;
    Affine m = WorldMatrix();
    return {m.tx, m.ty};
}

void Entity::SetPosition(Vec2 world) {
    localPosition = parent_ ? parent_->InverseTransformPoint(world) : world;
}

float Entity::Rotation() const {
    return Decompose(WorldMatrix()).rotation;
}

// Under an unscaled parent turned by 30 degrees, a local angle of 10 reads as 40 in the world;
// setting 90 adds the missing 50 and makes the local angle 60.
void Entity::SetRotation(float worldDegrees) {
    if (!parent_) {  // a root's world angle is its own (see Decompose)
        localRotation = worldDegrees;
        return;
    }
    // The world angle always grows with the local angle (see Decompose), mirrored or not.
    localRotation += worldDegrees - Rotation();
}

bool Entity::IsMirrored() const {
    // Two mirrored entities in one chain cancel out, which the sign of the combined determinant
    // accounts for.
    return WorldMatrix().Determinant() < 0;
}

Vec2 Entity::LossyScale() const {
    Affine m = WorldMatrix();
    // These are the lengths of the matrix's two axes, so a mirrored entity still reports positive
    // scales.
    return {std::sqrt(m.a * m.a + m.b * m.b), std::sqrt(m.c * m.c + m.d * m.d)};
}

Vec2 Entity::TransformDirection(Vec2 local) const {
    return WorldMatrix().Direction(local).Normalized();
}

void Entity::Destroy() {
    scene_->QueueDestroy(*this);
}

bool Entity::KeptAcrossLoads() const {
    for (const Entity* e = this; e; e = e->parent_)
        if (e->keepAcrossLoads_) return true;
    return false;
}

Entity& Entity::AddChild(std::string childName) {
    return scene_->CreateEntity(std::move(childName), this);
}

void Entity::Attach(std::unique_ptr<Component> c, unsigned hooks) {
    // The owner and hooks are filled in before Register, so the scene receives a component that
    // already knows its entity.
    c->entity_ = this;
    c->hooks_ = hooks;
    Component* raw = c.get();
    components_.push_back(std::move(c));
    scene_->Register(raw);
}

}  // namespace eng
