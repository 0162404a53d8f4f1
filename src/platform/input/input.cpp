#include "platform/input/input.h"

#include "platform/graphics/ui/ui_events.h"
#include "platform/input/devices.h"
#include "platform/runtime.h"

namespace eng::Input {

void Poll() {
    // One subscription for the life of the process: the UI router reads the current scene.
    static const Subscription route = Devices::pointerEvent.Subscribe(&UIEvents::HandlePointer);
    (void)route;
    Devices::Deliver();
}

void InstallInto(Runtime& rt) {
    Devices::ResetState();
    UIEvents::Reset();
    std::function<void()> before = std::move(rt.pollInput);
    if (before) {
        rt.pollInput = [before = std::move(before)] {
            before();
            Poll();
        };
    } else {
        rt.pollInput = &Poll;
    }
}

}  // namespace eng::Input
