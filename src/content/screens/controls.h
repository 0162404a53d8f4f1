#pragma once
// The controls window, opened from the settings: every action of both keyboard halves and of
// each pad, rebound by pressing its button and then the new key or pad button; a line that
// says what happened; reset to the defaults; close.
#include "platform/scene.h"
#include "ui/button_window.h"
#include "ui/click_button.h"

namespace cd {

class ControlsWindowOpenButton : public ClickButton {};
class ControlsWindowCloseButton : public ClickButton {};
class ControlsWindow : public ButtonWindow<ControlsWindowOpenButton, ControlsWindowCloseButton> {};

}  // namespace cd

namespace cd::content {

// The window; its open button is the settings' "Controls" row (ControlsOpenRow), linked where
// the menu scene puts the screens together.
const eng::Template& ControlsTemplate();

}  // namespace cd::content
