#pragma once
// An on/off switch flipped by a click. `graphic` (a check mark) is shown while on.
#include "platform/event.h"
#include "platform/graphics/ui/pointer_handlers.h"
#include "platform/graphics/ui/ui_graphic.h"

namespace eng {

class UIToggle : public Component, public IPointerClickHandler {
  public:
    bool interactable = true;
    UIGraphic* graphic = nullptr;
    Color disabledTint{0.78f, 0.78f, 0.78f, 0.5f};  // on the toggle's own image when locked

    Event<bool> changedEvent;

    bool isOn() const { return isOn_; }
    // Raises changedEvent when the value changes and `notify` is set.
    void SetIsOn(bool on, bool notify = true);
    bool IsInteractable() const;

    void OnPointerClick(const PointerEventData& data) override;

  protected:
    void OnEnable() override { ApplyLook(); }
    void OnLateFrame() override { ApplyLook(); }

  private:
    void ApplyLook();
    bool isOn_ = false;
};

}  // namespace eng
