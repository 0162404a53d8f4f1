#pragma once
// When the touch buttons of a match show: automatically (on a touch screen, or after a touch
// or a click on the arena, until the next key or pad press), always, or never. The player's
// choice in the settings, stored under "touch_buttons".
#include "platform/stored_keys.h"

namespace cd {

enum class TouchButtonsMode { automatic = 0, always = 1, never = 2 };

namespace TouchButtonsSetting {
inline constexpr const char* key = stored::kTouchButtons;
// The stored choice; automatic when absent or not one of the three.
TouchButtonsMode Get();
void Set(TouchButtonsMode mode);
// The choice after `mode` in the settings' round: automatic, always, never, automatic...
TouchButtonsMode Next(TouchButtonsMode mode);
}  // namespace TouchButtonsSetting

}  // namespace cd
