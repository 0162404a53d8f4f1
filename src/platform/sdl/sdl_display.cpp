#include "platform/sdl/sdl_display.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "platform/atomic_file.h"
#include "platform/graphics/frame_capture.h"
#include "platform/graphics/screen.h"
#include "platform/graphics/window_icon.h"
#include "platform/log.h"
#include "platform/runtime.h"
#include "platform/sdl/png_encoder.h"
#include "platform/sdl/sdl_gl_probe.h"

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
// OpenGL drawn by the CPU (Mesa's llvmpipe or softpipe, where there is no GPU) costs far
// more than SDL's own software renderer: its threads rasterize every frame and copy it out.
bool IsSoftwareGl(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0 || std::strncmp(info.name, "opengl", 6) != 0)
        return false;
    using GetString = const unsigned char* (*)(unsigned);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    constexpr unsigned kGlRenderer = 0x1F01;
    const char* name = getString ? reinterpret_cast<const char*>(getString(kGlRenderer)) : nullptr;
    if (!name) return false;
    for (const char* cpu : {"llvmpipe", "softpipe", "Software Rasterizer", "swrast"})
        if (std::strstr(name, cpu)) return true;
    return false;
}

bool IsHeadlessDriver(const char* driver) {
    return driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
}

// SDL's view of the pixels, which must outlive it.
SDL_Surface* SurfaceOf(Image& img) {
    return SDL_CreateRGBSurfaceWithFormatFrom(img.rgba.data(), img.width, img.height, 32,
                                              img.width * 4, SDL_PIXELFORMAT_RGBA8888);
}

void SetIcon(SDL_Window* window, Image icon) {
    if (SDL_Surface* s = icon.rgba.empty() ? nullptr : SurfaceOf(icon)) {
        SDL_SetWindowIcon(window, s);  // copied by SDL
        SDL_FreeSurface(s);
    }
}
}  // namespace

std::string SavePng(Image img, const std::string& path) {
    std::string error;
    // Only ever a picture file: a device, a FIFO or a link to one is never replaced.
    const std::filesystem::path target = RegularFileTarget(path, error);
    if (target.empty()) return error;
    if (img.rgba.empty()) return "no picture";
    const std::string png = EncodePng(img);
    if (png.empty()) return "cannot encode the picture";
    return WriteFileAtomically(target, png);
}

Display::Display(const DisplayOptions& options) {
    if (options.offscreen) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        // The offscreen window's own memory, not a GL texture: no GL driver is loaded at all.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
#ifdef __SANITIZE_ADDRESS__
    // Mesa's shader JIT registers its unwind tables under the unwinder's lock and allocates
    // inside it; ASan's slow unwind on malloc then takes that lock again and the game hangs.
    // A sanitized build draws without GL (SDL_RENDER_DRIVER still chooses another).
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
#endif
    if (!SDL_WasInit(SDL_INIT_VIDEO)) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            error_ = std::string("cannot start SDL video: ") + SDL_GetError();
            return;
        }
        ownsVideo_ = true;
    }
    if (options.requireScreen && IsHeadlessDriver(SDL_GetCurrentVideoDriver())) {
        error_ = std::string("no display to open a window on (SDL's video driver is \"") +
                 SDL_GetCurrentVideoDriver() +
                 "\"); start the game in a desktop session, or draw offscreen with --screenshot";
        return;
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
    SetIcon(window_, WindowIcon::Make());
    Uint32 rflags = options.offscreen ? SDL_RENDERER_SOFTWARE : 0;
    if (options.vsync && !options.offscreen) rflags |= SDL_RENDERER_PRESENTVSYNC;
    // Unless a renderer was asked for by name, CPU-drawn OpenGL gives way to SDL's software
    // renderer (the frame pacing keeps the rate); once found, without loading GL again.
    const bool choose = !options.offscreen && !SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    if (choose && GlProbe::Remembered() == true) {
        Log::Info(
            "renderer: OpenGL here runs on the CPU (as found before); drawing with SDL's "
            "software renderer");
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    } else {
        renderer_ = SDL_CreateRenderer(window_, -1, rflags | SDL_RENDERER_TARGETTEXTURE);
        const bool onCpu = !renderer_ || RendererName() == "software" || IsSoftwareGl(renderer_);
        if (choose) GlProbe::Remember(onCpu);
        if (renderer_ && choose && IsSoftwareGl(renderer_)) {
            Log::Info(
                "renderer: OpenGL here runs on the CPU; drawing with SDL's software renderer");
            SDL_DestroyRenderer(renderer_);
            SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
            renderer_ = nullptr;
        }
    }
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
    float ddpi = 0;
    const int display = window_ ? SDL_GetWindowDisplayIndex(window_) : -1;
    Screen::pixelsPerInch =
        display >= 0 && SDL_GetDisplayDPI(display, &ddpi, nullptr, nullptr) == 0 && ddpi > 0
            ? ddpi * Screen::dpiScale
            : 0.0f;
    Screen::hasTouchScreen = SDL_GetNumTouchDevices() > 0;
}

void Display::ToggleFullscreen() {
    if (!window_) return;
    bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
        Log::Warning(std::string("cannot switch fullscreen: ") + SDL_GetError());
    UpdateScreenSize();
}

namespace {
// The pictures the game asked for, of the frame just drawn.
void WriteCaptures(const Display& display, FrameCapture& capture) {
    for (const std::string& path : capture.requested) {
        if (std::string error = display.SavePng(path); !error.empty())
            Log::Warning("cannot write " + path + ": " + error);
        else
            Log::Info("wrote " + path);
    }
    capture.requested.clear();
}
}  // namespace

void Display::DrawFrame(Runtime& rt) {
    if (!renderer_) return rt.CallGui();
    draw_->RenderScene(rt.scene());
    rt.CallGui();
    draw_->DrawOverlays();
    WriteCaptures(*this, rt.Service<FrameCapture>());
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

std::string Display::SavePng(const std::string& path) const {
    Image img = ReadPixels();
    if (img.rgba.empty()) return "cannot read the picture back";
    return sdl::SavePng(std::move(img), path);
}

}  // namespace eng::sdl
