#pragma once
// An entity: a name, a tag, an active flag, a transform in a parent-child tree, components.
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/handle.h"
#include "platform/math.h"

namespace eng {

class Component;
class Scene;

// The per-frame hooks T overrides, one bit per eng::Hook (component.h).
template <class T>
unsigned HooksOverriddenBy();

class Entity : public Object {
  public:
    std::string name;
    std::string tag;

    // Local transform, public like authored values. World values are computed from the chain
    // of parents on demand (trees are shallow), so nothing can go stale. The matrix is Translate *
    // Mirror * Rotate * Scale, where Mirror turns the entity 180 degrees about the vertical axis (a
    // fighter facing -x): it mirrors local x.
    Vec2 localPosition;
    float localZ = 0;         // drawing depth hint; does not affect physics
    float localRotation = 0;  // degrees, counter-clockwise
    Vec2 localScale{1, 1};
    bool mirrored = false;

    Entity(Scene& scene, std::string name);
    ~Entity() override;

    Scene& scene() const { return *scene_; }

    // --- activity
    bool activeSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);

    // --- hierarchy
    Entity* parent() const { return parent_; }
    const std::vector<Entity*>& children() const { return children_; }
    // Keeps the world position, rotation and mirroring by default.
    void SetParent(Entity* parent, bool keepWorld = true);
    Entity* FindChild(std::string_view childName) const;  // direct children first, then deeper
    bool IsDescendantOf(const Entity* other) const;

    // --- world transform
    Affine LocalMatrix() const;
    Affine WorldMatrix() const;
    Vec2 Position() const;
    void SetPosition(Vec2 world);
    // The world angle in degrees, as drawn (after undoing a net mirror, see IsMirrored).
    float Rotation() const;
    void SetRotation(float worldDegrees);
    bool IsMirrored() const;  // the world matrix mirrors local x
    Vec2 LossyScale() const;  // world scale magnitudes
    Vec2 TransformPoint(Vec2 local) const { return WorldMatrix().Point(local); }
    Vec2 InverseTransformPoint(Vec2 world) const { return WorldMatrix().Inverse().Point(world); }
    Vec2 TransformDirection(Vec2 local) const;  // unit length, rotation and mirror only
    Vec2 Right() const { return TransformDirection({1, 0}); }
    Vec2 Up() const { return TransformDirection({0, 1}); }

    // --- components
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *c;
        Attach(std::move(c), HooksOverriddenBy<T>());
        return ref;
    }
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    // This entity first, then its descendants depth first.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !ActiveInHierarchy()) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (Entity* child : children_)
            if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const Entity* e = this; e; e = e->parent_)
            if (auto* t = e->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // --- lifetime
    // Destroyed (with its children) at the end of the frame.
    void Destroy();
    bool IsDestroying() const { return destroying_; }
    // Moves with its subtree into the next scene on a scene load.
    void KeepAcrossLoads() { keepAcrossLoads_ = true; }
    bool KeptAcrossLoads() const;

    Entity& AddChild(std::string childName);

  private:
    friend class Scene;
    void Attach(std::unique_ptr<Component> c, unsigned hooks);
    void OnHierarchyActivityChanged(bool nowActive);
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !ActiveInHierarchy()) return;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (Entity* child : children_) child->CollectInChildren<T>(out, includeInactive);
    }

    Scene* scene_;
    Entity* parent_ = nullptr;
    std::vector<Entity*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool destroying_ = false;
    bool keepAcrossLoads_ = false;
};

using EntityHandle = Handle<Entity>;

}  // namespace eng
