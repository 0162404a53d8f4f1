/*
 * Checks an event that calls its subscribers in order and ties each subscription to a handle.
 * Subscribing returns the handle, raising calls the callbacks, and a callback is dropped when its
 * handle is reset, overwritten or destroyed. The harder cases change the event from inside its own
 * raise, or let the event and its handles die in either order. The last test joins this to
 * components, whose listening follows their being enabled.
 */
#include "platform/event.h"

#include <gmock/gmock.h>

#include <memory>
#include <vector>

#include "platform/component.h"
#include "support/harness.h"

namespace {

using testing::ElementsAre;

TEST(Event, RaisesInSubscriptionOrderWithArguments) {
    eng::Event<int> ev;
    std::vector<int> seen;
    auto tens = ev.Subscribe([&](int v) { seen.push_back(v * 10); });
    auto hundreds = ev.Subscribe([&](int v) { seen.push_back(v * 100); });
    ev.Raise(2);
    EXPECT_THAT(seen, ElementsAre(20, 200));
}

TEST(Event, ASubscriptionEndsWithItsHandle) {
    eng::Event<> ev;
    // The live count is not tied to one event, so the test compares against where it started and
    // not against zero.
    const std::size_t liveBefore = eng::LiveSubscriptionCount();
    int calls = 0;
    {
        auto scoped = ev.Subscribe([&] { ++calls; });
        eng::Subscription overwritten = ev.Subscribe([&] { calls += 100; });
        overwritten = ev.Subscribe([&] { calls += 10; });  // the first of the two ends here
        ev.Raise();
        EXPECT_EQ(eng::LiveSubscriptionCount(), liveBefore + 2);
    }
    ev.Raise();
    // One raise reaches the live pair, 1 + 10 = 11. The overwritten callback would have added 100,
    // and the second raise finds nobody.
    EXPECT_EQ(calls, 11);
    EXPECT_FALSE(ev.HasSubscribers());
    EXPECT_EQ(eng::LiveSubscriptionCount(), liveBefore);
}

TEST(Event, SubscribeAndUnsubscribeDuringARaiseAreSafeAndDefined) {
    eng::Event<> ev;
    std::vector<std::string> seen;
    // The handles are declared before the callbacks because the first callback captures all three
    // by reference.
    eng::Subscription second;
    eng::Subscription added;
    eng::Subscription self;
    self = ev.Subscribe([&] {
        seen.push_back("first");
        // The callback goes on using its captures after this, so the event must keep the callable
        // alive until it returns.
        self.Reset();    // unsubscribing itself
        second.Reset();  // and a later one: not called by this raise
        added = ev.Subscribe([&] { seen.push_back("added"); });  // from the next raise on
    });
    second = ev.Subscribe([&] { seen.push_back("second"); });
    ev.Raise();
    EXPECT_THAT(seen, ElementsAre("first"));
    ev.Raise();
    EXPECT_THAT(seen, ElementsAre("first", "added"));
}

TEST(Event, SubscriptionMayOutliveItsEvent) {
    eng::Subscription s;
    {
        eng::Event<> ev;
        s = ev.Subscribe([] {});
        EXPECT_TRUE(s.Active());
    }
    // The event's end deactivates the handle, so the later Reset has to work without touching the
    // event.
    EXPECT_FALSE(s.Active());
    s.Reset();  // no crash
}

TEST(Event, ACallbackMayDestroyTheEventsOwner) {
    struct Owner {
        eng::Event<> ev;
    };
    auto owner = std::make_unique<Owner>();
    int calls = 0;
    auto destroyer = owner->ev.Subscribe([&] {
        // This destroys the event while its Raise is still running. The raise must not depend on
        // the event object after that, and it still goes on to the later subscriber, so the count
        // reaches 2.
        owner.reset();
        ++calls;
    });
    auto later = owner->ev.Subscribe([&] { ++calls; });
    owner->ev.Raise();
    EXPECT_EQ(calls, 2);
}

struct Listener : eng::Component {
    static inline eng::Event<int> globalEvent;
    std::vector<int> heard;
    void OnEnable() override {
        // Listen ties the subscription to the enabled time, so no OnDisable is needed here.
        // Subscribing in OnEnable brings it back each time the component is enabled.
        Listen(globalEvent, [this](int v) { heard.push_back(v); });
    }
};

class Listening : public testing_support::Harness {};

TEST_F(Listening, ComponentHearsGlobalEventsOnlyWhileEnabled) {
    auto& l = scene().CreateEntity("l").AddComponent<Listener>();
    Listener::globalEvent.Raise(1);
    l.SetEnabled(false);
    Listener::globalEvent.Raise(2);
    l.SetEnabled(true);
    Listener::globalEvent.Raise(3);
    EXPECT_THAT(l.heard, ElementsAre(1, 3));
    // The entity goes at the end of the step, and l must not be used after that, so what it heard
    // is checked first.
    l.entity().Destroy();
    Step();
    Listener::globalEvent.Raise(4);
    EXPECT_EQ(Listener::globalEvent.SubscriberCount(), 0u);
}

}  // namespace
