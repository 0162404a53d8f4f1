#pragma once
// The base of every behaviour. The engine calls the hooks in the order of lifecycle.h.
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "platform/entity.h"
#include "platform/event.h"
#include "platform/hook.h"
#include "platform/routine.h"

namespace eng {

class Collider;
class Links;
struct Contact;

class Component : public Object {
  public:
    ~Component() override;

    Entity& entity() const { return *entity_; }
    Scene& scene() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;
    bool IsDestroying() const { return destroying_; }
    // Frees the component (not its entity) at the end of the frame.
    void Destroy();

    template <class T>
    T* GetComponent() const {
        return entity_->GetComponent<T>();
    }

    // Subscribes for as long as this component stays enabled: the subscription ends on disable.
    // Call it from OnEnable (or later).
    template <class... Args, class F>
    void Listen(Event<Args...>& event, F&& callback) {
        listens_.push_back(event.Subscribe(std::forward<F>(callback)));
    }

    // Runs a routine owned by this component; it stops when the component is disabled or
    // destroyed. Ignored (with a warning) on a component that is not active and enabled.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();
    // Calls fn after `delay` game seconds (or real seconds), on the routine machinery.
    RoutineId Invoke(std::function<void()> fn, float delay, bool realTime = false);

  protected:
    Component() = default;

    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnFrame() {}
    virtual void OnPhysicsStep() {}
    virtual void OnLateFrame() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnContactBegin(const Contact&) {}
    virtual void OnContactEnd(const Contact&) {}
    virtual void OnTriggerBegin(Collider&) {}
    virtual void OnTriggerEnd(Collider&) {}
    virtual void OnGui() {}
    // The references this component needs; see links.h. Checked once, before OnStart.
    virtual void DeclareLinks(Links&) const {}

  private:
    friend class Entity;
    friend class Scene;
    friend class Runtime;
    friend class ContactDispatch;
    template <class T>
    friend unsigned HooksOverriddenBy();

    void DoCreate();
    void DoEnable();
    void DoDisable();
    void DoDestroy();

    Entity* entity_ = nullptr;
    bool enabled_ = true;   // the authored flag
    bool created_ = false;  // OnCreate has run
    bool live_ = false;     // OnEnable has run and OnDisable has not
    bool started_ = false;
    bool destroying_ = false;
    bool destroyed_ = false;  // OnDestroy has run
    unsigned hooks_ = 0;      // HooksOverriddenBy the concrete class
    std::vector<Subscription> listens_;
};

// A hook T inherits names Component's own member. One that T (or a class between) declares
// has another type, or cannot be named from here when it is protected or private there:
// either way T overrides it.
template <class T>
unsigned HooksOverriddenBy() {
    using Own = void (Component::*)();
    unsigned bits = 0;
    if (!requires { requires std::is_same_v<decltype(&T::OnPhysicsStep), Own>; })
        bits |= HookBit(Hook::physicsStep);
    if (!requires { requires std::is_same_v<decltype(&T::OnFrame), Own>; })
        bits |= HookBit(Hook::frame);
    if (!requires { requires std::is_same_v<decltype(&T::OnLateFrame), Own>; })
        bits |= HookBit(Hook::lateFrame);
    if (!requires { requires std::is_same_v<decltype(&T::OnGui), Own>; })
        bits |= HookBit(Hook::gui);
    return bits;
}

}  // namespace eng
