#pragma once
// The SDL side of the input devices: keyboard (by physical key position), game controllers
// with hot-plug, mouse and touch. It turns SDL events into eng::Devices events, which the
// frame's input phase delivers (platform/input/input.h).
#include "platform/input/key.h"
#include "platform/sdl/sdl_module.h"

namespace eng::sdl {

Module& InputModule();

// Exposed for tests of the translation tables.
Key KeyFromScancode(SDL_Scancode code);
bool GamepadButtonFromSdl(SDL_GameControllerButton button, GamepadButton& out);

}  // namespace eng::sdl
