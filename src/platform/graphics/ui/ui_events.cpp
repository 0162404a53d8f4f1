#include "platform/graphics/ui/ui_events.h"

#include <map>

#include "platform/graphics/ui/canvas.h"
#include "platform/graphics/ui/pointer_handlers.h"
#include "platform/graphics/ui/ui_focus.h"
#include "platform/graphics/ui/ui_graphic.h"
#include "platform/handle.h"
#include "platform/runtime.h"

namespace eng {
namespace {

struct Press {
    EntityHandle hit;  // the widget hit on down (may be none)
    Vec2 pressPosition;
};

std::map<FingerId, Press>& Presses() {
    static std::map<FingerId, Press> presses;
    return presses;
}

}  // namespace

namespace UIEvents {

Entity* Raycast(const Scene& scene, Vec2 px) {
    std::vector<Canvas*> canvases = Canvas::InDrawOrder(scene);
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        Entity* top = nullptr;  // the last hit in drawing order is on top
        ui::Walk(**it, [&](const ui::Visit& v) {
            if (!v.blocking) return;
            for (auto& c : v.entity.components()) {
                auto* g = dynamic_cast<const UIGraphic*>(c.get());
                if (g && g->raycastTarget && g->IsActiveAndEnabled() && g->Raycast(v.node, px)) {
                    top = &v.entity;
                    break;
                }
            }
        });
        if (top) return top;
    }
    return nullptr;
}

void HandlePointer(const PointerEvent& e) {
    if (!Runtime::Exists()) return;
    Scene& scene = Runtime::Current().scene();
    auto& presses = Presses();
    PointerEventData data{e.finger, e.position, e.delta, e.position, nullptr};

    switch (e.phase) {
        case PointerPhase::Down: {
            Entity* hit = Raycast(scene, e.position);
            presses[e.finger] = Press{EntityHandle(hit), e.position};
            data.pressed = hit;
            UIFocus::FocusPressed(hit);
            if (auto* h = FindHandler<IPointerDownHandler>(hit)) h->OnPointerDown(data);
            return;
        }
        case PointerPhase::Move: {
            auto it = presses.find(e.finger);
            if (it == presses.end()) return;
            Entity* hit = it->second.hit.Get();
            data.pressPosition = it->second.pressPosition;
            data.pressed = hit;
            if (auto* h = FindHandler<IDragHandler>(hit)) h->OnDrag(data);
            return;
        }
        case PointerPhase::Up: {
            auto it = presses.find(e.finger);
            if (it == presses.end()) return;
            Press press = it->second;
            presses.erase(it);
            // A press whose widget went away with its scene ends quietly: the handle is empty.
            Entity* hit = press.hit.Get();
            data.pressPosition = press.pressPosition;
            data.pressed = hit;
            auto* pressClick = FindHandler<IPointerClickHandler>(hit);
            if (auto* h = FindHandler<IPointerUpHandler>(hit)) h->OnPointerUp(data);
            // A click needs the release over the same handler that took the press. Looked up
            // again after the up handler ran, which may have hidden or destroyed things.
            hit = press.hit.Get();
            if (!pressClick || FindHandler<IPointerClickHandler>(hit) != pressClick) return;
            if (FindHandler<IPointerClickHandler>(Raycast(scene, e.position)) == pressClick)
                pressClick->OnPointerClick(data);
            return;
        }
    }
}

void Reset() {
    Presses().clear();
}

}  // namespace UIEvents
}  // namespace eng
