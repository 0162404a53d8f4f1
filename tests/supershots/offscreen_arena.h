#pragma once
// The game's scenes drawn offscreen at a chosen size, for checking how a supershot looks in
// a real arena: draw a frame, then count the pixels of a colour around a point of the world.
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

#include "content/match_assets.h"
#include "content/scenes.h"
#include "platform/graphics/camera.h"
#include "platform/sdl/sdl_display.h"
#include "support/harness.h"

namespace cd::testing {

class OffscreenArena : public testing_support::Harness {
  protected:
    OffscreenArena(int width, int height) {
        RegisterContent();
        eng::sdl::DisplayOptions o;
        o.width = width, o.height = height;
        o.sizeGiven = o.offscreen = true;
        display = std::make_unique<eng::sdl::Display>(o);
    }
    ~OffscreenArena() override { display.reset(); }

    // Steps one frame, drawing it (only these frames are drawn: the software renderer is slow
    // at phone sizes), and keeps it as a PNG in the test's temporary folder to look at.
    eng::Image DrawFrame(const std::string& png) {
        runtime().draw = [this] { display->DrawFrame(runtime()); };
        Step();
        runtime().draw = nullptr;
        display->SavePng(::testing::TempDir() + png);
        return display->ReadPixels();
    }

    // The pixels within `reach` world units (a square) of `at` whose colour passes `match`.
    template <class Match>
    int CountNear(const eng::Image& pixels, eng::Vec2 at, float reach, Match match) {
        const eng::Camera& cam = *eng::Camera::Main(scene());
        const eng::Vec2 c = cam.WorldToScreen(at);
        const float r = reach * std::fabs(cam.WorldToScreen({1, 0}).x - cam.WorldToScreen({}).x);
        int n = 0;
        for (int y = int(c.y - r); y < c.y + r; ++y)
            for (int x = int(c.x - r); x < c.x + r; ++x) {
                const std::uint32_t p = pixels.rgba.at(std::size_t(y) * pixels.width + x);
                n += match(int(p >> 24), int((p >> 16) & 0xff), int((p >> 8) & 0xff));
            }
        return n;
    }

    std::unique_ptr<eng::sdl::Display> display;
};

}  // namespace cd::testing
