#pragma once
// Liveness-checked references to engine objects that may be destroyed (entities, components).
#include <memory>
#include <type_traits>

namespace eng {

// Shared by an object and every handle to it; cleared when the object is freed.
struct LifeToken {
    bool alive = true;
};

class Object {
  public:
    Object() : life_(std::make_shared<LifeToken>()) {}
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { life_->alive = false; }
    const std::shared_ptr<LifeToken>& Life() const { return life_; }

  private:
    std::shared_ptr<LifeToken> life_;
};

// A pointer that knows whether its target still exists. Null when never set or when the
// target has been freed.
template <class T>
class Handle {
  public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* obj) : ptr_(obj) {
        if (!obj) return;
        // Interfaces implemented by components reach their object by a cross-cast.
        const Object* o;
        if constexpr (std::is_base_of_v<Object, T>)
            o = obj;
        else
            o = dynamic_cast<const Object*>(obj);
        if (o)
            life_ = o->Life();
        else
            ptr_ = nullptr;
    }
    template <class U>
    requires std::is_convertible_v<U*, T*> Handle(const Handle<U>& other) : Handle(other.Get()) {}

    T* Get() const { return life_ && life_->alive ? ptr_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Handle& o) const { return Get() == o.Get(); }
    bool operator==(const T* p) const { return Get() == p; }
    void Reset() { *this = Handle(); }

  private:
    T* ptr_ = nullptr;
    std::shared_ptr<LifeToken> life_;
};

}  // namespace eng
