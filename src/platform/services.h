#pragma once
// Services: objects keyed by their type, made on first use and destroyed with their owner.
// A scene owns the services of one screen of the game (the match's events, its most recent
// camera), so a new scene, or a test's fresh runtime, starts from fresh ones with no reset
// code; the runtime owns those that must outlive a scene load but not the run.
#include <cstddef>
#include <memory>
#include <vector>

#include "platform/handle.h"

namespace eng {

class Services {
  public:
    Services() = default;
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;
    // The last made dies first, as members of a class do.
    ~Services() {
        while (!made_.empty()) made_.pop_back();
    }

    // The service of type T, default-constructed on first use.
    template <class T>
    T& Get() {
        const std::size_t id = kIdOf<T>;
        if (id >= slots_.size()) slots_.resize(id + 1, nullptr);
        if (!slots_[id]) {
            auto box = std::make_unique<Box<T>>();
            slots_[id] = &box->value;
            made_.push_back(std::move(box));
        }
        return *static_cast<T*>(slots_[id]);
    }

  private:
    struct BoxBase {
        virtual ~BoxBase() = default;
    };
    template <class T>
    struct Box : BoxBase {
        T value{};
    };
    static std::size_t NextId() {
        static std::size_t next = 0;
        return next++;
    }
    // Numbered before main, so a lookup (several per frame) costs no guard.
    template <class T>
    static inline const std::size_t kIdOf = NextId();

    std::vector<void*> slots_;                    // by type id; null where not yet made
    std::vector<std::unique_ptr<BoxBase>> made_;  // in the order made
};

// The most recently created T among an owner's objects: a service of the scene (or, for
// entities kept across loads, of the runtime). Empty in a new scene and once T is freed.
template <class T>
struct Latest {
    Handle<T> handle;
};

}  // namespace eng
