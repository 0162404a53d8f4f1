#pragma once
// The SDL side of the input devices: keyboard (by physical key position), game controllers
// with hot-plug, mouse and touch. It turns SDL events into eng::Devices events, which the
// frame's input phase delivers (platform/input/input.h).
#include "platform/input/key.h"
#include "platform/sdl/sdl_module.h"

namespace eng::sdl {

Module& InputModule();

// The keys the window itself handles (F11, Alt+Enter: fullscreen). They reach no widget and
// no fighter, so toggling fullscreen never presses the focused button.
bool IsWindowKey(const SDL_KeyboardEvent& key);

// Exposed for tests of the translation tables.
Key KeyFromScancode(SDL_Scancode code);
bool GamepadButtonFromSdl(SDL_GameControllerButton button, GamepadButton& out);

}  // namespace eng::sdl
