#pragma once
// Sound playback over SDL2_mixer. On Init it opens the audio device and becomes the sound
// manager's sink; with no device the game runs silent after exactly one warning.
#include "platform/sdl/sdl_module.h"

namespace eng::sdl {

Module& AudioModule();

}  // namespace eng::sdl
