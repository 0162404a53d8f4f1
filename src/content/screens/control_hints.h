#pragma once
// The two one-time hints: in a versus match, that the touch buttons can be arranged in the
// settings; on the title, with a gamepad connected, that the pad drives the left fighter.
#include "platform/scene.h"

namespace cd::content {

// Added to every match scene; it shows in versus only.
const eng::Template& ChangeControlsHintTemplate();
// Added to the menu, as a window the pad can close.
const eng::Template& GamepadHintTemplate();

}  // namespace cd::content
