#pragma once
// A button: pressed by a finger going down on it, clicked by a press and a release over it.
// Its look follows its state (normal, pressed, disabled) as colour tints and, when given,
// pictures on its target image, tinted further while it has the focus (ui_focusable.h).
// Several fingers may hold it; it is released when the last one lifts. While not
// interactable it ignores presses and clicks but still catches pointers.
#include <vector>

#include "platform/event.h"
#include "platform/graphics/ui/pointer_handlers.h"
#include "platform/graphics/ui/ui_image.h"

namespace eng {

class UIButton : public Component,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler {
  public:
    enum class State : std::uint8_t { Normal, Pressed, Disabled };

    bool interactable = true;
    UIImage* targetGraphic = nullptr;  // its look; the image on its entity when left null
    Color normalColor = Color::White();
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    const Sprite* pressedSprite = nullptr;  // null: keep the image's own picture
    const Sprite* disabledSprite = nullptr;

    Event<> clickEvent;
    Event<> pressedEvent;   // the first finger went down on it
    Event<> releasedEvent;  // the last finger lifted (or the button went away while held)

    bool IsInteractable() const;  // the flag and every UIGroup above
    bool IsPressed() const { return !fingers_.empty(); }
    State CurrentState() const;
    // A click from code (keyboard shortcuts, tests): the click event if interactable.
    void Click();

    void OnPointerDown(const PointerEventData& data) override;
    void OnPointerUp(const PointerEventData& data) override;
    void OnPointerClick(const PointerEventData& data) override;

  protected:
    void OnCreate() override;
    void OnEnable() override { ApplyLook(); }
    // Follows `interactable` set as a field, the groups above and the focus; the look is
    // written only when one of them changes.
    void OnLateFrame() override;
    void OnDisable() override;

  private:
    void ApplyLook();
    bool Focused() const;
    std::vector<FingerId> fingers_;
    State shownState_ = State::Normal;
    bool shownFocused_ = false, shown_ = false;
};

}  // namespace eng
