#pragma once
// The controls set-up screen: every on-screen button of the match as a handle over a picture
// of the arena, where the player moves and resizes it, with a reset and a done button. It
// opens over the menu from the settings' and the versus set-up's layout buttons.
#include "platform/scene.h"
#include "ui/click_button.h"

namespace cd::content {

class SetupControlsButton : public ClickButton {};      // opens the screen
class SetupControlsExitButton : public ClickButton {};  // closes it
class ResetControlButtons : public ClickButton {};      // every button back to its authored place

const eng::Template& SetupControlsTemplate();

// Links the screen to the open buttons under `from` (the settings window, the versus set-up).
void LinkSetupControlsButtons(eng::Entity& screen, std::initializer_list<eng::Entity*> from);

}  // namespace cd::content
