#include "platform/sdl/sdl_display.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>

#include "platform/graphics/screen.h"
#include "platform/log.h"
#include "platform/runtime.h"

namespace eng::sdl {
namespace {
// The default window: a phone held sideways, fitted inside 90 % of the desktop.
void DefaultSize(int& w, int& h) {
    w = 1280, h = 720;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return;
    float k = std::min({1.0f, usable.w * 0.9f / w, usable.h * 0.9f / h});
    w = std::max(160, static_cast<int>(w * k));
    h = std::max(90, static_cast<int>(h * k));
}
}  // namespace

Display::Display(const DisplayOptions& options) {
    if (options.offscreen) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    }
    if (!SDL_WasInit(SDL_INIT_VIDEO)) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            error_ = std::string("cannot start SDL video: ") + SDL_GetError();
            return;
        }
        ownsVideo_ = true;
    }
    int w = std::max(options.width, 1), h = std::max(options.height, 1);
    if (!options.sizeGiven && !options.offscreen) DefaultSize(w, h);
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.offscreen) flags |= SDL_WINDOW_HIDDEN;
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                               SDL_WINDOWPOS_CENTERED, w, h, flags);
    if (!window_) {
        error_ = std::string("cannot open a window: ") + SDL_GetError();
        return;
    }
    Uint32 rflags = options.offscreen ? SDL_RENDERER_SOFTWARE : 0;
    if (options.vsync && !options.offscreen) rflags |= SDL_RENDERER_PRESENTVSYNC;
    renderer_ = SDL_CreateRenderer(window_, -1, rflags | SDL_RENDERER_TARGETTEXTURE);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
        error_ = std::string("cannot create a renderer: ") + SDL_GetError();
        return;
    }
    draw_ = std::make_unique<Draw2D>(renderer_);
    UpdateScreenSize();
    Log::Info("renderer " + RendererName() + ", " + std::to_string(Screen::width) + "x" +
              std::to_string(Screen::height));
}

Display::~Display() {
    draw_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (ownsVideo_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::string Display::RendererName() const {
    SDL_RendererInfo info;
    if (!renderer_ || SDL_GetRendererInfo(renderer_, &info) != 0) return "none";
    return info.name;
}

void Display::UpdateScreenSize() {
    int pw = 0, ph = 0, ww = 0, wh = 0;
    if (renderer_) SDL_GetRendererOutputSize(renderer_, &pw, &ph);
    if (window_) SDL_GetWindowSize(window_, &ww, &wh);
    // A minimised window reports 0: keep drawing at one pixel rather than dividing by zero.
    Screen::width = std::max(pw, 1);
    Screen::height = std::max(ph, 1);
    Screen::dpiScale = ww > 0 ? static_cast<float>(Screen::width) / ww : 1.0f;
}

void Display::ToggleFullscreen() {
    if (!window_) return;
    bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
        Log::Warning(std::string("cannot switch fullscreen: ") + SDL_GetError());
    UpdateScreenSize();
}

void Display::DrawFrame(Runtime& rt) {
    if (!renderer_) return rt.CallGui();
    draw_->RenderScene(rt.scene());
    rt.CallGui();
    draw_->DrawOverlays();
}

void Display::Present() {
    if (renderer_) SDL_RenderPresent(renderer_);
}

Image Display::ReadPixels() const {
    Image img;
    if (!renderer_) return img;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    if (w <= 0 || h <= 0) return img;
    img.width = w, img.height = h;
    img.rgba.resize(static_cast<std::size_t>(w) * h);
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA8888, img.rgba.data(),
                             w * 4) != 0)
        return Image{};
    return img;
}

bool Display::SavePng(const std::string& path) const {
    Image img = ReadPixels();
    if (img.rgba.empty()) return false;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(img.rgba.data(), img.width, img.height, 32,
                                                        img.width * 4, SDL_PIXELFORMAT_RGBA8888);
    if (!s) return false;
    bool ok = IMG_SavePNG(s, path.c_str()) == 0;
    if (!ok) Log::Error("cannot write " + path + ": " + IMG_GetError());
    SDL_FreeSurface(s);
    return ok;
}

}  // namespace eng::sdl
