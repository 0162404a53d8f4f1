#pragma once
// The drawing benchmarks' display: offscreen on the software renderer, or accelerated
// (OpenGL on X, which needs DISPLAY). Null when that display cannot be had.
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

}  // namespace bench
