#pragma once
// Event<Args...>: a plain list of callbacks raised synchronously in subscription order.
//
// Safety rules, relied on all over the game:
// - A callback subscribed during a raise is not called by that raise; it is from the next one.
// - A callback unsubscribed during a raise is not called afterwards, not even by that raise.
// - A Subscription may outlive its Event (a component listening to another entity's event):
//   unsubscribing then is a no-op.
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace eng {

namespace detail {
struct EventListBase {
    virtual ~EventListBase() = default;
    virtual void Remove(std::uint64_t id) = 0;
};
}  // namespace detail

// Handle of one subscription. Move-only; Reset() unsubscribes. Destroying it does NOT
// unsubscribe (so `ev.Subscribe(...)` may be fire-and-forget); components use
// Component::Listen, which unsubscribes on disable.
class Subscription {
public:
    Subscription() = default;
    Subscription(std::weak_ptr<detail::EventListBase> list, std::uint64_t id)
        : list_(std::move(list)), id_(id) {}
    Subscription(Subscription&& o) noexcept : list_(std::move(o.list_)), id_(o.id_) { o.id_ = 0; }
    Subscription& operator=(Subscription&& o) noexcept {
        if (this != &o) {
            list_ = std::move(o.list_);
            id_ = o.id_;
            o.id_ = 0;
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;

    void Reset() {
        if (auto l = list_.lock()) l->Remove(id_);
        list_.reset();
        id_ = 0;
    }
    bool Active() const { return id_ != 0 && !list_.expired(); }

private:
    std::weak_ptr<detail::EventListBase> list_;
    std::uint64_t id_ = 0;
};

template <class... Args>
class Event {
public:
    using Callback = std::function<void(Args...)>;

    Event() : list_(std::make_shared<List>()) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    Subscription Subscribe(Callback cb) {
        std::uint64_t id = ++list_->nextId;
        list_->entries.push_back({id, std::move(cb)});
        return Subscription(list_, id);
    }

    void Raise(Args... args) {
        // Keep the list alive even if a callback destroys the object that owns this event.
        std::shared_ptr<List> keep = list_;
        List& l = *keep;
        const std::size_t count = l.entries.size();
        ++l.raising;
        for (std::size_t i = 0; i < count; ++i) {
            if (l.entries[i].id == 0) continue;
            Callback cb = l.entries[i].cb;  // a copy: the callback may unsubscribe itself
            cb(args...);
        }
        if (--l.raising == 0) l.Compact();
    }

    bool HasSubscribers() const {
        for (auto& e : list_->entries)
            if (e.id != 0) return true;
        return false;
    }
    std::size_t SubscriberCount() const {
        std::size_t n = 0;
        for (auto& e : list_->entries) n += e.id != 0;
        return n;
    }
    void Clear() {
        for (auto& e : list_->entries) e.id = 0;
        if (list_->raising == 0) list_->Compact();
    }

private:
    struct Entry {
        std::uint64_t id;
        Callback cb;
    };
    struct List : detail::EventListBase {
        std::vector<Entry> entries;
        std::uint64_t nextId = 0;
        int raising = 0;
        void Remove(std::uint64_t id) override {
            for (auto& e : entries)
                if (e.id == id) e.id = 0;
            if (raising == 0) Compact();
        }
        void Compact() {
            std::erase_if(entries, [](const Entry& e) { return e.id == 0; });
        }
    };
    std::shared_ptr<List> list_;
};

}  // namespace eng
