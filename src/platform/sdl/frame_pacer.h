#pragma once
// Keeps a windowed main loop at the target frame rate: after each frame it sleeps to the next
// frame's time, then spins the last millisecond (SDL_Delay oversleeps by about that much).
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
