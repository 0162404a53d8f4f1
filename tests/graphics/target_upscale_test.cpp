// The software renderer's shortcut for a scaled-up render target must give SDL's own picture,
// pixel for pixel: the same source pixel picked for every window pixel, the same blending.
#include <gtest/gtest.h>

#include <random>

#include "platform/sdl/sdl_display.h"
#include "platform/sdl/sdl_target_upscale.h"

namespace {

using eng::sdl::TargetUpscaler;

// Writes each source pixel's index into its colour, lets SDL scale the row, and reads back which
// index landed in each column. TargetUpscaler::NearestMap must predict all of them, for whole
// factors such as 240 to 720 and for uneven ones such as 64 to 2640, which is 41.25.
TEST(TargetUpscaleTest, PicksTheSourcePixelsSdlsScalerPicks) {
    for (auto [src, dst] : {std::pair{426, 1280}, {800, 2400}, {240, 720}, {64, 2640}, {7, 20}}) {
        SDL_Surface* from = SDL_CreateRGBSurfaceWithFormat(0, src, 1, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_Surface* to = SDL_CreateRGBSurfaceWithFormat(0, dst, 1, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_TRUE(from && to);
        auto* in = static_cast<Uint32*>(from->pixels);
        // The opaque top byte keeps blending from altering the index; the largest index, 799, fits
        // easily in the 24 colour bits.
        for (int i = 0; i < src; ++i) in[i] = 0xff000000u | static_cast<Uint32>(i);
        SDL_Rect whole{0, 0, dst, 1};
        SDL_BlitScaled(from, nullptr, to, &whole);
        std::vector<int> map = TargetUpscaler::NearestMap(src, dst);
        const auto* out = static_cast<const Uint32*>(to->pixels);
        for (int x = 0; x < dst; ++x)
            ASSERT_EQ(map[x], static_cast<int>(out[x] & 0xffffff))
                << src << " -> " << dst << " at " << x;
        SDL_FreeSurface(from);
        SDL_FreeSurface(to);
    }
}

// Holds an offscreen display, a maker of sparse targets and Picture, which draws a target over the
// window by either route. The id 1 that Picture passes to Draw has to be the id the test gave to
// Capture.
class TargetUpscaleDrawTest : public ::testing::Test {
  protected:
    void SetUp() override {
        eng::sdl::DisplayOptions o;
        o.width = 320, o.height = 180, o.sizeGiven = true, o.offscreen = true;
        display = std::make_unique<eng::sdl::Display>(o);
        ASSERT_TRUE(display->ok()) << display->error();
    }
    SDL_Renderer* renderer() { return display->renderer(); }

    // A target of scattered see-through rectangles on a clear ground, mostly empty.
    SDL_Texture* SparseTarget(int w, int h, unsigned seed) {
        SDL_Texture* t =
            SDL_CreateTexture(renderer(), SDL_PIXELFORMAT_RGBA8888, SDL_TEXTUREACCESS_TARGET, w, h);
        // Lets the clear parts of the target show the ground in SDL's copy, which is the result
        // the upscaler has to match.
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_SetRenderTarget(renderer(), t);
        SDL_SetRenderDrawColor(renderer(), 0, 0, 0, 0);
        SDL_RenderClear(renderer());
        std::mt19937 random(seed);
        for (int i = 0; i < 6; ++i) {
            // The last argument is alpha, from 55 to 254: always partly see-through.
            SDL_SetRenderDrawColor(renderer(), random() % 256, random() % 256, random() % 256,
                                   55 + random() % 200);
            // Position and size are drawn separately, so a rectangle can cross the right or bottom
            // edge and be clipped. The modulo by w / 3 needs a target at least 3 wide.
            SDL_Rect r{static_cast<int>(random() % w), static_cast<int>(random() % h),
                       1 + static_cast<int>(random() % (w / 3)),
                       1 + static_cast<int>(random() % 4)};
            SDL_RenderFillRect(renderer(), &r);
        }
        // The target is still bound here, which Capture in the tests relies on.
        return t;
    }
    // The window after a striped ground and the target drawn over `dst`, by SDL or by the upscaler.
    eng::Image Picture(SDL_Texture* target, const SDL_Rect& dst, TargetUpscaler* upscaler) {
        // Back to the window, away from the target that SparseTarget left bound.
        SDL_SetRenderTarget(renderer(), nullptr);
        // The ground is repainted in full on each call, so the second drawing does not blend over
        // the first.
        for (int y = 0; y < 180; y += 6) {
            SDL_SetRenderDrawColor(renderer(), 40 + y, 90, 200 - y, 255);
            SDL_Rect band{0, y, 320, 6};
            SDL_RenderFillRect(renderer(), &band);
        }
        // Set before either route draws, so both see the same alpha and tint. With 255, 230 and
        // 200 the three colours are scaled differently, and a swapped channel would show.
        SDL_SetTextureAlphaMod(target, 150);
        SDL_SetTextureColorMod(target, 255, 230, 200);
        if (upscaler)
            EXPECT_TRUE(upscaler->Draw(1, target, dst));
        else
            SDL_RenderCopy(renderer(), target, nullptr, &dst);
        return display->ReadPixels();
    }

    std::unique_ptr<eng::sdl::Display> display;
};

// For each case a target is filled, captured, drawn once by SDL and once by the upscaler, and the
// two windows are compared pixel by pixel.
TEST_F(TargetUpscaleDrawTest, DrawsSdlsOwnPictureAtAnyScaleAndPosition) {
    struct Case {
        int w, h;
        SDL_Rect dst;
    };
    // The last case scales by about 8.1 across and 7.4 down. It reaches x = 400 and y = 220, so 80
    // columns and 40 rows are cut off.
    const Case cases[] = {
        {106, 60, {0, 0, 320, 180}},    // a third of the window, not a whole factor across
        {80, 45, {0, 0, 320, 180}},     // a whole factor
        {106, 60, {-7, -4, 334, 190}},  // a little past every edge, as a shaken view
        {37, 23, {100, 50, 300, 170}},  // off the right and bottom edges
    };
    unsigned seed = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + " onto " +
                     std::to_string(c.dst.w) + "x" + std::to_string(c.dst.h));
        SDL_Texture* target = SparseTarget(c.w, c.h, seed++);
        TargetUpscaler upscaler(renderer());
        // Must come before the first Picture call, which makes the window the render target.
        upscaler.Capture(1);
        const eng::Image bySdl = Picture(target, c.dst, nullptr);
        const eng::Image upscaled = Picture(target, c.dst, &upscaler);
        ASSERT_EQ(bySdl.rgba.size(), upscaled.rgba.size());
        // The sum adds one for each unequal pixel, so a failure tells how far off the picture is.
        int differing = 0;
        for (std::size_t i = 0; i < bySdl.rgba.size(); ++i)
            differing += bySdl.rgba[i] != upscaled.rgba[i];
        EXPECT_EQ(differing, 0);
        SDL_DestroyTexture(target);
    }
}

// Draw has to refuse before any capture, for an id other than the captured one, and once EndFrame
// has run. The texture and rectangle stay the same throughout, so only the capture's state
// decides.
TEST_F(TargetUpscaleDrawTest, OnlyATargetCapturedThisFrameIsDrawn) {
    SDL_Texture* target = SparseTarget(40, 20, 9);
    TargetUpscaler upscaler(renderer());
    SDL_Rect dst{0, 0, 320, 180};
    EXPECT_FALSE(upscaler.Draw(1, target, dst)) << "nothing captured yet";
    upscaler.Capture(1);
    EXPECT_FALSE(upscaler.Draw(2, target, dst)) << "another target";
    upscaler.EndFrame();
    EXPECT_FALSE(upscaler.Draw(1, target, dst)) << "last frame's pixels";
    SDL_DestroyTexture(target);
}

}  // namespace
