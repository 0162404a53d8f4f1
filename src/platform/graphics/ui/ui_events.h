#pragma once
// Routes pointer events to the widgets of the current scene: each finger hits the topmost
// raycast target under it (canvas order, then tree order), and its down, up, click and drag
// reports go to the nearest handler from that widget upwards. Inactive widgets, disabled
// ones, those with raycastTarget off and those under a UIGroup that lets pointers through
// are not hit. A press on a focusable widget moves the UI focus there (ui_focus.h). Works
// headless: rectangles come from eng::Screen.
#include <cstdint>

#include "platform/component.h"
#include "platform/input/devices.h"
#include "platform/math.h"

namespace eng {

class Scene;

namespace UIEvents {
// The topmost widget under a point in window pixels, or null.
Entity* Raycast(const Scene& scene, Vec2 screenPx);
// Dispatches one pointer event into the current runtime's scene (Input::Poll calls it).
void HandlePointer(const PointerEvent& event);
// Forgets which widget each finger pressed (a new scene or runtime).
void Reset();

// The nearest active, enabled component implementing I on `from` or above it (null if none).
template <class I>
I* FindHandler(Entity* from) {
    for (Entity* e = from; e; e = e->parent()) {
        if (!e->ActiveInHierarchy()) continue;
        for (auto& c : e->components())
            if (auto* h = dynamic_cast<I*>(c.get()); h && c->IsActiveAndEnabled()) return h;
    }
    return nullptr;
}
}  // namespace UIEvents

}  // namespace eng
