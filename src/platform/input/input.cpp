#include "platform/input/input.h"

#include "platform/graphics/ui/ui_events.h"
#include "platform/graphics/ui/ui_focus.h"
#include "platform/input/devices.h"
#include "platform/runtime.h"

namespace eng::Input {

void Poll() {
    // Subscribed once for the life of the process: the UI routers read the current scene.
    static const Subscription pointers = Devices::pointerEvent.Subscribe(&UIEvents::HandlePointer);
    static const Subscription keys = Devices::keyEvent.Subscribe(&UIFocus::HandleKey);
    static const Subscription pads = Devices::padButtonEvent.Subscribe(&UIFocus::HandlePadButton);
    (void)pointers, (void)keys, (void)pads;
    UIFocus::Update();  // windows opened or closed last frame move the focus first
    Devices::Deliver();
}

void InstallInto(Runtime& rt) {
    Devices::ResetState();
    UIEvents::Reset();
    UIFocus::Reset();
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
