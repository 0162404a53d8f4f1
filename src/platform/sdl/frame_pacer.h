#pragma once
// Keeps a windowed main loop at the target frame rate: after each frame it sleeps to just
// before the next frame's time (to the microsecond, not SDL_Delay's whole milliseconds), then
// waits out the rest awake.
// A loop that fell behind starts counting afresh rather than racing to catch up.
#include <SDL.h>

namespace eng::sdl {

class FramePacer {
  public:
    void Wait(int framesPerSecond);

  private:
    Uint64 deadline_ = SDL_GetPerformanceCounter();
};

}  // namespace eng::sdl
