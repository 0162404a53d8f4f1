#include "platform/input/input.h"

#include <memory>

#include "platform/graphics/ui/ui_events.h"
#include "platform/graphics/ui/ui_focus.h"
#include "platform/input/devices.h"
#include "platform/runtime.h"

namespace eng::Input {

namespace {

// The device events the UI listens to: pointers for the widgets under them, keys and pad
// buttons for the focus. The UI routers read the current scene.
struct UIRoutes {
    Subscription pointers = Devices::pointerEvent.Subscribe(&UIEvents::HandlePointer);
    Subscription keys = Devices::keyEvent.Subscribe(&UIFocus::HandleKey);
    Subscription pads = Devices::padButtonEvent.Subscribe(&UIFocus::HandlePadButton);
};

// The routes live while a runtime with the input phase lives. Runtimes that install it more
// than once, or several at a time, share one set, so no event is dispatched twice.
std::shared_ptr<UIRoutes> Routes() {
    static std::weak_ptr<UIRoutes> current;
    std::shared_ptr<UIRoutes> routes = current.lock();
    if (!routes) {
        routes = std::make_shared<UIRoutes>();
        current = routes;
    }
    return routes;
}

}  // namespace

void Poll() {
    UIFocus::Update();  // windows opened or closed last frame move the focus first
    Devices::Deliver();
}

void InstallInto(Runtime& rt) {
    Devices::ResetState();
    UIEvents::Reset();
    UIFocus::Reset();
    std::function<void()> before = std::move(rt.pollInput);
    rt.pollInput = [before = std::move(before), routes = Routes()] {
        if (before) before();
        Poll();
    };
}

}  // namespace eng::Input
