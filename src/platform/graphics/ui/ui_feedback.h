#pragma once
// What the menus' widgets tell the game so it can answer with a sound: the focus stepping to
// another widget, and a button going down under a finger, the mouse or a focus press. A
// service of the scene, so a screen that wants the sounds subscribes for as long as it lives.
#include "platform/event.h"

namespace eng {

struct UIFeedback {
    Event<> focusMovedEvent;
    Event<> buttonPressedEvent;

    // The running scene's; safe to call with no runtime (it does nothing then).
    static void FocusMoved();
    static void ButtonPressed();
};

}  // namespace eng
