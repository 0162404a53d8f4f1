#pragma once
// Event<Args...>: a plain list of callbacks raised synchronously in subscription order.
//
// Safety rules, relied on all over the game:
// - A callback subscribed during a raise is not called by that raise; it is from the next one.
// - A callback unsubscribed during a raise is not called afterwards, not even by that raise.
// - A Subscription may outlive its Event (a component listening to another entity's event):
//   unsubscribing then is a no-op.
// - A Subscription is scoped: it unsubscribes when it is destroyed or overwritten, so a
//   subscription ends with its owner. Keep the handle as long as the callback should run.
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
// Callbacks subscribed to any event and not yet unsubscribed, process-wide: the tests check
// that none is left behind.
inline std::size_t liveSubscriptions = 0;
}  // namespace detail

inline std::size_t LiveSubscriptionCount() {
    return detail::liveSubscriptions;
}

// Handle of one subscription. Move-only; Reset() or destruction unsubscribes. Components
// mostly use Component::Listen, which unsubscribes on disable.
class Subscription {
  public:
    Subscription() = default;
    Subscription(std::weak_ptr<detail::EventListBase> list, std::uint64_t id)
        : list_(std::move(list)), id_(id) {}
    Subscription(Subscription&& o) noexcept : list_(std::move(o.list_)), id_(o.id_) { o.id_ = 0; }
    Subscription& operator=(Subscription&& o) noexcept {
        if (this != &o) {
            Reset();
            list_ = std::move(o.list_);
            id_ = o.id_;
            o.id_ = 0;
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Reset(); }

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

    [[nodiscard]] Subscription Subscribe(Callback cb) {
        std::uint64_t id = ++list_->nextId;
        list_->entries.push_back({id, std::move(cb)});
        ++detail::liveSubscriptions;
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
        for (auto& e : list_->entries) list_->Drop(e);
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
        ~List() override {
            for (auto& e : entries) Drop(e);
        }
        void Drop(Entry& e) {
            if (e.id == 0) return;
            e.id = 0;
            --detail::liveSubscriptions;
        }
        void Remove(std::uint64_t id) override {
            for (auto& e : entries)
                if (e.id == id) Drop(e);
            if (raising == 0) Compact();
        }
        void Compact() {
            std::erase_if(entries, [](const Entry& e) { return e.id == 0; });
        }
    };
    std::shared_ptr<List> list_;
};

}  // namespace eng
