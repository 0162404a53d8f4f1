#pragma once
// The drawing benchmarks' display: offscreen on the software renderer, or accelerated
// (OpenGL on X, which needs DISPLAY). Null when that display cannot be had.
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>

#include "platform/sdl/sdl_display.h"

namespace bench {

inline std::unique_ptr<eng::sdl::Display> OpenDisplay(bool accelerated, int width, int height) {
    eng::sdl::DisplayOptions o;
    o.width = width, o.height = height, o.sizeGiven = true;
    o.offscreen = !accelerated;
    o.vsync = false;
    if (accelerated) {
        if (!std::getenv("DISPLAY")) return nullptr;
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    }
    auto display = std::make_unique<eng::sdl::Display>(o);
    return display->ok() ? std::move(display) : nullptr;
}

// The floor the frame benchmarks are quoted against: one opaque copy of a window-sized picture
// onto the window, in milliseconds (the best of a few tries, so a busy machine shows less).
inline double OpaqueCopyMs(eng::sdl::Display& display) {
    SDL_Renderer* r = display.renderer();
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(r, &w, &h);
    SDL_Texture* t = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
    if (!t) return 0;
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);
    double best = 1e9;
    for (int round = 0; round < 5; ++round) {
        constexpr int kCopies = 20;
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < kCopies; ++i) SDL_RenderCopy(r, t, nullptr, nullptr);
        SDL_RenderFlush(r);
        const std::chrono::duration<double, std::milli> took =
            std::chrono::steady_clock::now() - start;
        best = std::min(best, took.count() / kCopies);
    }
    SDL_DestroyTexture(t);
    return best;
}

// Times frames one by one, and quotes their mean against the floor: "frame_ms", "floor_ms" and
// "per_floor".
class FrameClock {
  public:
    template <class F>
    void Time(F&& frame) {
        const auto start = std::chrono::steady_clock::now();
        frame();
        total_ += std::chrono::steady_clock::now() - start;
        ++frames_;
    }
    template <class State>
    void Report(State& state, eng::sdl::Display& display) const {
        const double frame = frames_ ? total_.count() / frames_ : 0;
        const double floor = OpaqueCopyMs(display);
        state.counters["frame_ms"] = frame;
        state.counters["floor_ms"] = floor;
        state.counters["per_floor"] = floor > 0 ? frame / floor : 0;
    }

  private:
    std::chrono::duration<double, std::milli> total_{};
    int frames_ = 0;
};

}  // namespace bench
