#pragma once
// A scene: the entities of one screen of the game, built by a registered builder and loaded
// by name between frames.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/entity.h"
#include "platform/hook.h"
#include "platform/services.h"

namespace eng {

class Component;

// An entity tree with its authored values, built by a function. Data assets refer to
// templates by pointer, so a template is an object with a name, not a bare function.
struct Template {
    std::string name;
    std::function<void(Entity& root)> build;
};

class Scene {
  public:
    explicit Scene(std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }

    // A new empty entity (a root unless a parent is given).
    Entity& CreateEntity(std::string name, Entity* parent = nullptr);
    // Builds a template's tree at a world position; its components wake up once the whole
    // tree is built (see lifecycle.h).
    Entity& Instantiate(const Template& t, Vec2 position = {}, Entity* parent = nullptr);
    Entity& Instantiate(const std::function<void(Entity&)>& build, std::string name,
                        Vec2 position = {}, Entity* parent = nullptr);

    // The first component of this type on an active entity, in creation order.
    template <class T>
    T* FindFirst(bool includeInactive = false) const {
        for (Component* c : components_)
            if (auto* t = dynamic_cast<T*>(c); t && Visible(c, includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindAll(bool includeInactive = false) const {
        std::vector<T*> out;
        for (Component* c : components_)
            if (auto* t = dynamic_cast<T*>(c); t && Visible(c, includeInactive)) out.push_back(t);
        return out;
    }
    Entity* FindEntity(std::string_view name) const;
    std::size_t EntityCount() const { return entities_.size(); }

    // This scene's service of type T (see services.h), destroyed after its entities.
    template <class T>
    T& Service() {
        return services_.Get<T>();
    }

    // --- used by the runtime
    const std::vector<Component*>& components() const { return components_; }
    // Those of components() whose class overrides the hook, in the same order.
    const std::vector<Component*>& Overriding(Hook h) const {
        return overriding_[static_cast<int>(h)];
    }
    void FlushDestroys();
    // Moves the kept entities of `from` into this scene.
    void AdoptKeptEntities(Scene& from);
    void DestroyAll();

  private:
    friend class Entity;
    friend class Component;
    static bool Visible(const Component* c, bool includeInactive);

    void Register(Component* c);
    void Awaken(std::vector<Component*>& batch);
    void QueueDestroy(Entity& e);
    void QueueDestroy(Component& c);
    static void RunDestroyHooks(Entity& e);
    void MoveAdopted(std::vector<Component*>& from, std::vector<Component*>& to);

    Services services_;  // first, so the last to go
    std::string name_;
    std::vector<std::unique_ptr<Entity>> entities_;  // every entity, at any depth
    std::vector<Component*> components_;             // every live component, creation order
    std::array<std::vector<Component*>, kHookCount> overriding_;
    int buildDepth_ = 0;
    std::vector<Component*> pendingAwake_;
    std::vector<Entity*> destroyQueue_;
    std::vector<Component*> componentDestroyQueue_;
};

}  // namespace eng
