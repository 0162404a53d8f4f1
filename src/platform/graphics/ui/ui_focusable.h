#pragma once
// Marks a widget (a button, a toggle, or any widget with pointer handlers) as one the keyboard
// and the gamepad can reach. UIFocus (ui_focus.h) moves the focus between these markers and
// presses the focused one as a finger would.
//
// Neighbours are found by screen position; an explicit neighbour for a direction overrides
// that (a wrap from the last item to the first, say). The look while focused: buttons and
// toggles multiply their graphic by `focusedTint`, and `frame` (a border drawn around the
// widget) is shown only while focused; anything else can follow focusChangedEvent.
#include "platform/event.h"
#include "platform/graphics/ui/ui_graphic.h"
#include "platform/handle.h"

namespace eng {

class UIFocusable : public Component {
  public:
    Handle<UIFocusable> up, down, left, right;  // empty: the nearest one that way
    bool isDefault = false;  // takes the focus first in its canvas (else the first in tree order)
    Color focusedTint{1, 0.9f, 0.55f, 1};
    UIGraphic* frame = nullptr;

    Event<bool> focusChangedEvent;  // raised in the late frame after the focus came or went

    bool IsFocused() const;
    // The tint a widget's look takes from the focus: focusedTint on a focused entity, else white.
    static Color TintOf(const Entity& widget);

  protected:
    void OnEnable() override { ShowFocus(); }
    void OnLateFrame() override { ShowFocus(); }  // follows `frame` set as a field too

  private:
    void ShowFocus();
    bool shown_ = false;
};

// Back (Escape, the pad's east button) goes to the nearest of these from the focused widget
// upwards, else to the topmost canvas that holds one that wants it: a window closing, a
// screen going back. A hidden window or screen declines, so it cannot swallow the back meant
// for the screen in view.
class ICancelHandler {
  public:
    virtual ~ICancelHandler() = default;
    virtual void OnCancel() = 0;
    virtual bool WantsCancel() const { return true; }
};

}  // namespace eng
