#pragma once
// The settings and the credits, each a window over the title with its own open and close
// buttons.
#include "ui/button_window.h"
#include "ui/menu_buttons.h"

namespace cd {

class SettingsWindow : public ButtonWindow<SettingsWindowOpenButton, SettingsWindowCloseButton> {};
class CreditsWindow : public ButtonWindow<CreditsWindowOpenButton, CreditsWindowCloseButton> {};

}  // namespace cd
