/*
 * Owns the entities of one scene and carries their components from creation to destruction.
 * Register lists a component under its hooks and wakes it, at once or, during a build, when the
 * outermost Instantiate finishes. Destruction has two phases: QueueDestroy marks and queues, and
 * FlushDestroys runs the hooks and then frees the memory. In between, marked objects stay
 * allocated, so raw pointers to them can still be read for their flags. Kept entities change
 * scenes by a move of ownership, which leaves their addresses as they were.
 */
#include "platform/scene.h"

#include <algorithm>
#include <iterator>

#include "platform/component.h"

namespace eng {

Scene::Scene(std::string name) : name_(std::move(name)) {}

Scene::~Scene() {
    DestroyAll();
}

Entity& Scene::CreateEntity(std::string entityName, Entity* parent) {
    entities_.push_back(std::make_unique<Entity>(*this, std::move(entityName)));
    Entity& e = *entities_.back();
    if (parent) e.SetParent(parent, false);
    return e;
}

Entity& Scene::Instantiate(const Template& t, Vec2 position, Entity* parent) {
    return Instantiate(t.build, t.name, position, parent);
}

// A build that instantiates another template raises the depth to 2; the inner call leaves its
// components pending and the outer one wakes them all. The root's position is set before that, so
// create and enable code already sees it.
Entity& Scene::Instantiate(const std::function<void(Entity&)>& build, std::string rootName,
                           Vec2 position, Entity* parent) {
    ++buildDepth_;
    Entity& root = CreateEntity(std::move(rootName), parent);
    if (build) build(root);
    root.SetPosition(position);
    if (--buildDepth_ == 0) {
        // Taken out of the member list first, so that waking code can run builds of its own.
        std::vector<Component*> batch;
        batch.swap(pendingAwake_);
        Awaken(batch);
    }
    return root;
}

bool Scene::Visible(const Component* c, bool includeInactive) {
    return !c->destroying_ && (includeInactive || c->entity().ActiveInHierarchy());
}

Entity* Scene::FindEntity(std::string_view entityName) const {
    for (auto& e : entities_)
        if (!e->destroying_ && e->name == entityName) return e.get();
    return nullptr;
}

void Scene::Register(Component* c) {
    components_.push_back(c);
    for (int h = 0; h < kHookCount; ++h)
        if (c->hooks_ & HookBit(static_cast<Hook>(h))) overriding_[h].push_back(c);
    if (buildDepth_ > 0) {
        pendingAwake_.push_back(c);
    } else {
        std::vector<Component*> batch{c};
        Awaken(batch);
    }
}

// Two passes, so the whole batch has had its chance at DoCreate before the first DoEnable. State
// is tested again for each component, because an earlier one's hook may have destroyed or
// deactivated it.
void Scene::Awaken(std::vector<Component*>& batch) {
    for (Component* c : batch)
        if (!c->created_ && !c->destroying_ && c->entity().ActiveInHierarchy()) c->DoCreate();
    for (Component* c : batch)
        if (c->created_ && c->enabled_ && !c->live_ && !c->destroying_ &&
            c->entity().ActiveInHierarchy())
            c->DoEnable();
}

// Marks the whole subtree at once, which hides it from searches and hook passes, but queues only
// its top: the hooks and the final sweep reach the rest.
void Scene::QueueDestroy(Entity& e) {
    if (e.destroying_) return;
    std::vector<Entity*> stack{&e};
    while (!stack.empty()) {
        Entity* x = stack.back();
        stack.pop_back();
        x->destroying_ = true;
        for (auto& c : x->components_) c->destroying_ = true;
        stack.insert(stack.end(), x->children_.begin(), x->children_.end());
    }
    destroyQueue_.push_back(&e);
}

void Scene::QueueDestroy(Component& c) {
    if (c.destroying_) return;
    c.destroying_ = true;
    componentDestroyQueue_.push_back(&c);
}

// Children before parents, so a parent's OnDestroy still sees a consistent tree above it.
void Scene::RunDestroyHooks(Entity& e) {
    for (Entity* child : e.children()) RunDestroyHooks(*child);
    for (auto& c : e.components()) c->DoDestroy();
}

void Scene::FlushDestroys() {
    if (destroyQueue_.empty() && componentDestroyQueue_.empty()) return;
    std::vector<Component*> lone;
    // Hooks may destroy more things: run until nothing new is queued.
    while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
        // Worked on as local lists, since hooks may queue more meanwhile. The clears give the
        // moved-from members a definite empty state.
        auto entities = std::move(destroyQueue_);
        auto comps = std::move(componentDestroyQueue_);
        destroyQueue_.clear();
        componentDestroyQueue_.clear();
        for (Component* c : comps) {
            c->DoDestroy();
            lone.push_back(c);
        }
        for (Entity* e : entities) RunDestroyHooks(*e);
    }
    auto destroyed = [](Component* c) { return c->destroyed_; };
    // The raw pointer lists are swept before anything is freed, as the test reads a flag inside
    // the component.
    std::erase_if(components_, destroyed);
    for (auto& list : overriding_) std::erase_if(list, destroyed);
    for (Component* c : lone) {
        Entity& owner = *c->entity_;
        if (owner.destroying_) continue;  // freed with its entity below
        std::erase_if(owner.components_, [c](auto& p) { return p.get() == c; });
    }
    // A surviving parent must drop its pointer to a destroyed child while both can still be read.
    // Inside a destroyed subtree this is needless, as all of it goes in the next statement.
    for (auto& e : entities_)
        if (e->destroying_ && e->parent_ && !e->parent_->destroying_)
            std::erase(e->parent_->children_, e.get());
    std::erase_if(entities_, [](auto& e) { return e->destroying_; });
}

// Emptied slots are removed from the old list at once, because its later loops dereference every
// entry.
void Scene::AdoptKeptEntities(Scene& from) {
    for (auto& e : from.entities_) {
        if (!e || e->destroying_ || !e->KeptAcrossLoads()) continue;
        e->scene_ = this;
        entities_.push_back(std::move(e));
    }
    std::erase_if(from.entities_, [](auto& e) { return !e; });
    MoveAdopted(from.components_, components_);
    for (int h = 0; h < kHookCount; ++h) MoveAdopted(from.overriding_[h], overriding_[h]);
}

// Moves the components whose entities now belong to this scene, keeping their order.
void Scene::MoveAdopted(std::vector<Component*>& from, std::vector<Component*>& to) {
    // Relies on the new scene having been set on the entities beforehand.
    auto adopted = [this](Component* c) { return c->entity_->scene_ == this; };
    std::copy_if(from.begin(), from.end(), std::back_inserter(to), adopted);
    std::erase_if(from, adopted);
}

// Queueing the roots is enough, since marking goes down to their descendants.
void Scene::DestroyAll() {
    for (auto& e : entities_)
        if (!e->parent_) QueueDestroy(*e);
    FlushDestroys();
}

}  // namespace eng
