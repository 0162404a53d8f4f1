#pragma once
// The window and its renderer: HiDPI aware (Screen::width/height are drawable pixels,
// Screen::dpiScale drawable pixels per window point), resizable, fullscreen on demand. An
// offscreen display uses SDL's offscreen video driver and the software renderer, so frames
// can be drawn and saved as PNG with no screen at all.
#include <SDL.h>

#include <memory>
#include <string>

#include "platform/graphics/image.h"
#include "platform/sdl/sdl_draw.h"

namespace eng {
class Runtime;
}

namespace eng::sdl {

struct DisplayOptions {
    int width = 1280, height = 720;
    // false: the stored size and place, or else the default shape fitted to the screen
    bool sizeGiven = false;
    bool offscreen = false;
    // Refuse SDL's headless video drivers, which SDL falls back to with no display: a window
    // there would run unseen, at full speed, until killed.
    bool requireScreen = false;
    bool vsync = true;
    std::string title = "Crate Duel";
};

// Writes pixels as a PNG file, crash-safely; empty on success, else why it failed.
std::string SavePng(const Image& image, const std::string& path);

class Display {
  public:
    // Initialises SDL video (and the offscreen driver when asked). Check ok() afterwards.
    explicit Display(const DisplayOptions& options);
    ~Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    bool ok() const { return renderer_ != nullptr; }
    const std::string& error() const { return error_; }
    SDL_Window* window() const { return window_; }
    SDL_Renderer* renderer() const { return renderer_; }
    Draw2D& draw() { return *draw_; }
    std::string RendererName() const;

    // Reads the drawable size into Screen (after a resize, at start).
    void UpdateScreenSize();
    // Fullscreen on or off, remembered for the next start.
    void ToggleFullscreen();
    // False while minimised or hidden: nothing is drawn then.
    bool Showing() const;
    // Stores the window's size, place and fullscreen for the next start (the game loop does at
    // exit).
    void RememberPlace() const;
    // One frame of the scene: cameras, screen commands, the GUI pass, the overlay. Does not
    // present, so the picture can still be read back.
    void DrawFrame(Runtime& rt);
    void Present();
    // The current picture as pixels (0xRRGGBBAA), and as a PNG file: encoded in memory, then
    // written crash-safely, so a failed write leaves no truncated file. Only a regular file (or
    // a link to one) is replaced, or a new one made. Empty on success, else why it failed.
    Image ReadPixels() const;
    std::string SavePng(const std::string& path) const;

  private:
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<Draw2D> draw_;
    std::string error_;
    bool ownsVideo_ = false;
    bool remember_ = false;  // a player's window, placed from and into the stored settings
    bool offscreen_ = false;
};

}  // namespace eng::sdl
