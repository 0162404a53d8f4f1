#pragma once
// A touch area that reports the drags of a finger (or the mouse) that went down on it, with
// the movement since the previous report.
#include "platform/component.h"
#include "platform/event.h"
#include "platform/graphics/ui/pointer_handlers.h"

namespace cd {

class DragArea : public eng::Component, public eng::IDragHandler {
  public:
    eng::Event<const eng::PointerEventData&> dragEvent;

    void OnDrag(const eng::PointerEventData& data) override { dragEvent.Raise(data); }
};

}  // namespace cd
