#pragma once
// One on-screen button's handle on the controls set-up screen: dragging its body moves it,
// dragging its corner resizes it, and every drag report stores the layout at once (there is
// no save step). The handle follows the pointer at ten times the real frame time, so a drag
// feels the same paused or not. It never leaves the screen nor shrinks past a fingertip.
#include "controls/button_layout.h"
#include "controls/customized_input_button_data.h"
#include "controls/drag_area.h"
#include "platform/component.h"
#include "platform/event.h"
#include "platform/graphics/ui/ui_rect.h"
#include "platform/links.h"

namespace cd {

class ControlPositionButton : public eng::Component {
  public:
    static constexpr float kDragSpeed = 10;  // per real second of the last frame

    CustomizedInputButtonData* dataRef = nullptr;
    DragArea* positionTrigger = nullptr;
    DragArea* sizeTrigger = nullptr;
    eng::Event<>* resetClickEvent = nullptr;  // the screen's reset button
    eng::UIRect* rect = nullptr;              // the handle's own, found on creation
    void DeclareLinks(eng::Links& links) const override {
        links.Need("dataRef", dataRef);
        links.Need("positionTrigger", positionTrigger);
        links.Need("sizeTrigger", sizeTrigger);
        links.Need("resetClickEvent", resetClickEvent);
        links.Need("rect", rect);
    }

    void ON_DRAG_POSITION(const eng::PointerEventData& data);
    void ON_DRAG_SIZE(const eng::PointerEventData& data);

  protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;

  private:
    void onResetClick();
    // The handle at `wanted`, brought into reach, and stored.
    void Place(ButtonLayout wanted);

    StoredLayoutView view_;
};

}  // namespace cd
