#pragma once
// Sound playback: SDL opens the device and the game's own mixer fills it. On Init it
// becomes the sound manager's sink; with no device the game runs silent after exactly one
// warning.
#include "platform/sdl/sdl_module.h"

namespace eng::sdl {

Module& AudioModule();

}  // namespace eng::sdl
