#include "platform/sdl/frame_pacer.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace eng::sdl {
namespace {
// Sleeps end this late or so on a busy machine; the rest is waited out awake.
constexpr Uint64 kAwakeMicros = 300;
}  // namespace

void FramePacer::Wait(int framesPerSecond) {
    const Uint64 freq = SDL_GetPerformanceFrequency();
    const Uint64 period = freq / static_cast<Uint64>(std::max(framesPerSecond, 1));
    deadline_ += period;
    Uint64 t = SDL_GetPerformanceCounter();
    if (deadline_ < t || deadline_ - t > 4 * period) deadline_ = t;  // fell behind
    while ((t = SDL_GetPerformanceCounter()) < deadline_) {
        const Uint64 left = (deadline_ - t) * 1'000'000 / freq;
        if (left > kAwakeMicros)
            std::this_thread::sleep_for(std::chrono::microseconds(left - kAwakeMicros));
        else
            std::this_thread::yield();
    }
}

}  // namespace eng::sdl
