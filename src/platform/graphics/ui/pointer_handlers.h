#pragma once
// Pointer events on UI widgets. A component on a widget's entity (or on an ancestor of the
// widget that was hit) implements the interfaces it needs; the event system finds the nearest
// active, enabled one from the widget hit upwards, as a button with an icon and a label
// expects.
#include "platform/input/devices.h"
#include "platform/math.h"

namespace eng {

class Entity;

struct PointerEventData {
    FingerId finger = 0;
    Vec2 position;              // window pixels from the top-left, y down (as eng::Screen)
    Vec2 delta;                 // movement since the previous drag report, window pixels, y down
    Vec2 pressPosition;         // where the finger went down
    Entity* pressed = nullptr;  // the widget the finger went down on (null if none)

    // The movement with y up, as rect offsets and anchored positions are laid out.
    Vec2 DeltaUp() const { return {delta.x, -delta.y}; }
};

class IPointerDownHandler {
  public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& data) = 0;
};

// Raised on the handler that got the press, wherever the finger is lifted.
class IPointerUpHandler {
  public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& data) = 0;
};

// A press and a release over the same handler.
class IPointerClickHandler {
  public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& data) = 0;
};

// Every movement of a finger that went down on the handler, wherever the finger is now.
class IDragHandler {
  public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEventData& data) = 0;
};

}  // namespace eng
