#pragma once
// Routes pointer events to the widgets of the current scene: each finger hits the topmost
// raycast target under it (canvas order, then tree order), and its down, up, click and drag
// reports go to the nearest handler from that widget upwards. Inactive widgets, disabled
// ones, those with raycastTarget off and those under a UIGroup that lets pointers through
// are not hit. Works headless: rectangles come from eng::Screen.
#include <cstdint>

#include "platform/input/devices.h"
#include "platform/math.h"

namespace eng {

class Entity;
class Scene;

namespace UIEvents {
// The topmost widget under a point in window pixels, or null.
Entity* Raycast(const Scene& scene, Vec2 screenPx);
// Dispatches one pointer event into the current runtime's scene (Input::Poll calls it).
void HandlePointer(const PointerEvent& event);
// Forgets which widget each finger pressed (a new scene or runtime).
void Reset();
}  // namespace UIEvents

}  // namespace eng
