/*
 * Lets a test build a small scene and check single pixels of the frame it produces. Solid and
 * SpriteOf make a picture, Add puts it in the scene, and Draw runs one frame and stores the result
 * in pixels_. At, AtWorld and CountNot look at that stored frame, so a change to the scene shows
 * up in them after the next Draw.
 */
#pragma once
// Draws scenes offscreen (SDL's offscreen driver, software renderer) at 320x180 and reads the
// pixels back. Camera: half height 5 at the origin, so 18 pixels per unit and the world
// origin at pixel (160, 90).
#include <gtest/gtest.h>

#include <memory>

#include "platform/graphics/camera.h"
#include "platform/graphics/image.h"
#include "platform/graphics/screen.h"
#include "platform/graphics/sprite_renderer.h"
#include "platform/sdl/sdl_display.h"
#include "support/harness.h"

namespace graphics_test {

// Colours are 0xRRGGBBAA, opaque here to match what At returns.
constexpr std::uint32_t kBackground = 0x102030ff;
constexpr std::uint32_t kRed = 0xff0000ff, kGreen = 0x00ff00ff, kBlue = 0x0000ffff;

// A solid-colour image, or one with columns of colours (left to right).
inline eng::TextureId Solid(std::vector<std::uint32_t> columns, int width, int height) {
    eng::Image img;
    img.width = width, img.height = height;
    // Needs at least one colour. Three colours over a width of 32 change at x = 11 and x = 22, as
    // 11 * 3 / 32 is 1 and 22 * 3 / 32 is 2.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) img.rgba.push_back(columns[x * columns.size() / width]);
    return eng::Textures::Register("test", std::move(img));
}

inline eng::Sprite SpriteOf(eng::TextureId t, int w, int h, float ppu = 16) {
    eng::Sprite s;
    s.texture = t, s.width = w, s.height = h, s.pixelsPerUnit = ppu;
    return s;
}

class RenderTest : public testing_support::Harness {
  protected:
    RenderTest() {
        eng::sdl::DisplayOptions o;
        o.width = 320, o.height = 180, o.sizeGiven = true, o.offscreen = true;
        display_ = std::make_unique<eng::sdl::Display>(o);
        camEntity_ = &scene().CreateEntity("camera");
        camera_ = &camEntity_->AddComponent<eng::Camera>();
        // Hex takes the colour without alpha, so the shift turns 0x102030ff into 0x102030.
        camera_->backgroundColor = eng::Color::Hex(kBackground >> 8);
    }
    ~RenderTest() override { display_.reset(); }

    // Checked here because a fatal assertion can't be used in a constructor; failing here skips
    // the test body.
    void SetUp() override { ASSERT_TRUE(display_->ok()) << display_->error(); }

    // The renderer is handed a pointer, so the sprite must outlive the draws.
    eng::SpriteRenderer& Add(const eng::Sprite* s, eng::Vec2 at, int layer = 0) {
        eng::Entity& e = scene().CreateEntity("sprite");
        e.localPosition = at;
        return e.AddComponent<eng::SpriteRenderer>(s, layer);
    }
    // Steps one frame and draws it.
    const eng::Image& Draw() {
        runtime().draw = [this] { display_->DrawFrame(runtime()); };
        Step();
        // The next Draw overwrites the image behind the returned reference.
        pixels_ = display_->ReadPixels();
        return pixels_;
    }
    std::uint32_t At(int x, int y) const {
        // Alpha is forced to full, so comparisons are about colour alone. Keep x below the width:
        // a larger one lands in the next row.
        return pixels_.rgba.at(static_cast<std::size_t>(y) * pixels_.width + x) | 0xff;
    }
    std::uint32_t AtWorld(eng::Vec2 w) const {
        eng::Vec2 p = camera_->WorldToScreen(w);
        return At(static_cast<int>(p.x), static_cast<int>(p.y));
    }
    // Counts the pixels in the box that differ from the colour; the right and bottom edges are
    // left out.
    int CountNot(std::uint32_t colour, eng::Rect box) const {
        int n = 0;
        for (int y = static_cast<int>(box.y); y < box.y + box.h; ++y)
            for (int x = static_cast<int>(box.x); x < box.x + box.w; ++x) n += At(x, y) != colour;
        return n;
    }

    std::unique_ptr<eng::sdl::Display> display_;
    eng::Entity* camEntity_ = nullptr;
    eng::Camera* camera_ = nullptr;
    eng::Image pixels_;
};

}  // namespace graphics_test
