#pragma once
// The touch relay under every on-screen control: the UI's pointer events on its widget
// become three plain events.
#include "platform/component.h"
#include "platform/event.h"
#include "platform/graphics/ui/pointer_handlers.h"

namespace cd {

class InputButton : public eng::Component,
                    public eng::IPointerDownHandler,
                    public eng::IPointerUpHandler,
                    public eng::IPointerClickHandler {
  public:
    eng::Event<> pointerClickEvent;
    eng::Event<> pointerDownEvent;
    eng::Event<> pointerUpEvent;

    void ON_POINTER_DOWN() { pointerDownEvent.Raise(); }
    void ON_POINTER_UP() { pointerUpEvent.Raise(); }
    void ON_POINTER_CLICK() { pointerClickEvent.Raise(); }

    // The widget's pointer events, bound to the three operations above.
    void OnPointerDown(const eng::PointerEventData&) override { ON_POINTER_DOWN(); }
    void OnPointerUp(const eng::PointerEventData&) override { ON_POINTER_UP(); }
    void OnPointerClick(const eng::PointerEventData&) override { ON_POINTER_CLICK(); }
};

}  // namespace cd
