#include "platform/input/input.h"

#include <memory>

#include "platform/graphics/ui/ui_events.h"
#include "platform/input/devices.h"
#include "platform/runtime.h"

namespace eng::Input {

namespace {

// Pointer events reach the UI while a runtime with the input phase lives. Runtimes that
// install it more than once, or several at a time, share one route, so no event is
// dispatched twice.
std::shared_ptr<Subscription> PointerRoute() {
    static std::weak_ptr<Subscription> current;
    std::shared_ptr<Subscription> route = current.lock();
    if (!route) {
        route = std::make_shared<Subscription>(Devices::pointerEvent.Subscribe(&UIEvents::HandlePointer));
        current = route;
    }
    return route;
}

}  // namespace

void Poll() { Devices::Deliver(); }

void InstallInto(Runtime& rt) {
    Devices::ResetState();
    UIEvents::Reset();
    std::function<void()> before = std::move(rt.pollInput);
    rt.pollInput = [before = std::move(before), route = PointerRoute()] {
        if (before) before();
        Poll();
    };
}

}  // namespace eng::Input
