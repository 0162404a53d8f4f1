#include "platform/sdl/frame_pacer.h"

#include <algorithm>
#include <thread>

namespace eng::sdl {

void FramePacer::Wait(int framesPerSecond) {
    const Uint64 freq = SDL_GetPerformanceFrequency();
    const Uint64 period = freq / static_cast<Uint64>(std::max(framesPerSecond, 1));
    deadline_ += period;
    Uint64 t = SDL_GetPerformanceCounter();
    if (deadline_ < t || deadline_ - t > 4 * period) deadline_ = t;  // fell behind
    while ((t = SDL_GetPerformanceCounter()) < deadline_) {
        Uint64 left = (deadline_ - t) * 1000 / freq;
        if (left > 1)
            SDL_Delay(static_cast<Uint32>(left - 1));
        else
            std::this_thread::yield();
    }
}

}  // namespace eng::sdl
