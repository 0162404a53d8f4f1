// The software renderer's own stretch must give SDL's picture pixel for pixel (the same source
// pixel picked for every window pixel, the same blending), or decline.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "platform/graphics/render_target.h"
#include "platform/sdl/sdl_display.h"
#include "platform/sdl/sdl_stretch.h"

namespace {

using eng::sdl::Stretcher;

// Each source pixel holds its own index in the low 24 bits, so a scaled SDL blit writes out which
// source pixel it picked for each destination pixel. NearestMap must list the same indices.
// One-row surfaces are enough, since only the horizontal choice is compared. The pairs mix exact
// factors (800 to 2400 is 3) with uneven ones (426 to 1280 is about 3.005, 7 to 20 about 2.86),
// where rounding decides the pick.
TEST(StretchTest, PicksTheSourcePixelsSdlsScalerPicks) {
    for (auto [src, dst] : {std::pair{426, 1280}, {800, 2400}, {240, 720}, {64, 2640}, {7, 20}}) {
        SDL_Surface* from = SDL_CreateRGBSurfaceWithFormat(0, src, 1, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_Surface* to = SDL_CreateRGBSurfaceWithFormat(0, dst, 1, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_TRUE(from && to);
        auto* in = static_cast<Uint32*>(from->pixels);
        // Full alpha keeps the index intact even if the blit blends, because an opaque source
        // replaces what lies under it. The compare below masks the alpha off again.
        for (int i = 0; i < src; ++i) in[i] = 0xff000000u | static_cast<Uint32>(i);
        SDL_Rect whole{0, 0, dst, 1};
        SDL_BlitScaled(from, nullptr, to, &whole);
        std::vector<int> map = Stretcher::NearestMap(src, dst);
        const auto* out = static_cast<const Uint32*>(to->pixels);
        // Stop at the first wrong pixel: one shifted pick usually shifts its neighbours too, and
        // the message names the sizes and the column.
        for (int x = 0; x < dst; ++x)
            ASSERT_EQ(map[x], static_cast<int>(out[x] & 0xffffff))
                << src << " -> " << dst << " at " << x;
        SDL_FreeSurface(from);
        SDL_FreeSurface(to);
    }
}

// Gives each test an offscreen 320x180 display and the pieces for comparing two drawings of one
// texture. SparseTarget or Picture makes the source, and Window repaints the same ground, draws
// through SDL or the stretcher, and reads the pixels back. Capture has to run while SparseTarget's
// texture is still the render target, so before Window, which switches to the window.
class StretchDrawTest : public ::testing::Test {
  protected:
    void SetUp() override {
        eng::sdl::DisplayOptions o;
        // The stripes in Window and the destination rectangles of the tests are written for
        // exactly this size.
        o.width = 320, o.height = 180, o.sizeGiven = true, o.offscreen = true;
        display = std::make_unique<eng::sdl::Display>(o);
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs with a
        // display that failed to open.
        ASSERT_TRUE(display->ok()) << display->error();
    }
    SDL_Renderer* renderer() { return display->renderer(); }

    // A target of scattered see-through rectangles on a clear ground, mostly empty; left as
    // the renderer's target, ready to be captured.
    SDL_Texture* SparseTarget(int w, int h, unsigned seed) {
        SDL_Texture* t =
            SDL_CreateTexture(renderer(), SDL_PIXELFORMAT_RGBA8888, SDL_TEXTUREACCESS_TARGET, w, h);
        // Without blend mode SDL_RenderCopy would overwrite the ground, clear pixels included, and
        // there would be no blending to compare.
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_SetRenderTarget(renderer(), t);
        SDL_SetRenderDrawColor(renderer(), 0, 0, 0, 0);
        SDL_RenderClear(renderer());
        std::mt19937 random(seed);
        for (int i = 0; i < 6; ++i) {
            // Alpha runs from 55 to 254, so no rectangle is quite solid or quite clear and each
            // one needs real blending.
            SDL_SetRenderDrawColor(renderer(), random() % 256, random() % 256, random() % 256,
                                   55 + random() % 200);
            // Rectangles are thin: for w = 106 the width is 1 to 35 and the height 1 to 4, so six
            // of them cover at most 840 of 6360 pixels at 106x60. They may run over the edge,
            // where SDL clips them. w must be at least 3, or the modulo divides by zero.
            SDL_Rect r{static_cast<int>(random() % w), static_cast<int>(random() % h),
                       1 + static_cast<int>(random() % (w / 3)),
                       1 + static_cast<int>(random() % 4)};
            SDL_RenderFillRect(renderer(), &r);
        }
        return t;
    }
    // A registered picture of random pixels, some clear, the others see-through or (when
    // `solidOrClear`) solid, in rows alike and rows that mix, uploaded as the game does.
    eng::TextureId Picture(int w, int h, unsigned seed, bool solidOrClear = false) {
        std::mt19937 random(seed);
        eng::Image img;
        img.width = w, img.height = h;
        for (int i = 0; i < w * h; ++i) {
            const int row = i / w;
            // In each group of five rows, rows 0 and 2 have no pixel forced clear, row 1 is wholly
            // clear, and rows 3 and 4 clear about one pixel in four. This gives both uniform rows
            // and rows that change from pixel to pixel.
            const bool clear = row % 5 == 1 || (row % 5 > 2 && random() % 4 == 0);
            const std::uint32_t rgba = static_cast<std::uint32_t>(random());
            // Alpha is the lowest byte, so OR with 0xFF makes a pixel solid and keeps its random
            // colour. A clear pixel is zero in its colour too.
            img.rgba.push_back(clear ? 0 : solidOrClear ? rgba | 0xFF : rgba);
        }
        return eng::Textures::Register("stretch-test", std::move(img));
    }
    // The window after a striped ground and `src` of the texture drawn over `dst`, by SDL or by
    // the stretcher (which must not decline).
    eng::Image Window(SDL_Texture* tex, const SDL_Rect& src, const SDL_Rect& dst,
                      Stretcher* stretcher, eng::TextureId id) {
        // SparseTarget leaves its own texture bound; without this the stripes would be painted
        // into the texture under test.
        SDL_SetRenderTarget(renderer(), nullptr);
        // Thirty bands cover all 180 rows, so nothing from an earlier call shows through. Red
        // climbs from 40 to 214 and blue falls from 200 to 26, so every band differs and a blend
        // over the wrong band changes the result.
        for (int y = 0; y < 180; y += 6) {
            SDL_SetRenderDrawColor(renderer(), 40 + y, 90, 200 - y, 255);
            SDL_Rect band{0, y, 320, 6};
            SDL_RenderFillRect(renderer(), &band);
        }
        // EXPECT and not ASSERT, because a GoogleTest ASSERT can only be used in a function
        // returning void.
        if (stretcher)
            EXPECT_TRUE(stretcher->Draw(id, tex, src, dst));
        else
            SDL_RenderCopy(renderer(), tex, &src, &dst);
        return display->ReadPixels();
    }

    // Tests keep their stretchers as locals, which are destroyed before the fixture and so before
    // the renderer they draw with.
    std::unique_ptr<eng::sdl::Display> display;
    // A render target's id: no picture of its own to fall back on.
    const eng::TextureId targetId = eng::RenderTargets::Acquire("stretch-test", 1);
    const eng::TextureId otherTargetId = eng::RenderTargets::Acquire("stretch-test-other", 1);
};

// Draws each case first by SDL and then by the stretcher, with the same texture, modulation and
// ground, and wants no differing pixel.
TEST_F(StretchDrawTest, DrawsSdlsOwnPictureOfTargetsAndPictures) {
    struct Case {
        const char* name;
        bool target;  // else a registered picture
        int w, h;
        SDL_Rect src, dst;
        // 255 leaves a channel as it is. Red and blue stay at 255 in every case.
        Uint8 alpha, green;  // modulation
        bool solidOrClear = false;
    };
    // The shaken view spans x from -7 to 327 and y from -4 to 186, so it is cut on all four sides.
    // The sky ends at row 60, leaving the lower 120 rows as bare ground. The tinted part starts at
    // x = 250 and is 150 wide, so 80 of its columns fall off the right.
    const Case cases[] = {
        {"a third of the window, not a whole factor",
         true,
         106,
         60,
         {0, 0, 106, 60},
         {0, 0, 320, 180},
         150,
         230},
        {"a whole factor, only alpha", true, 80, 45, {0, 0, 80, 45}, {0, 0, 320, 180}, 120, 255},
        {"past every edge, as a shaken view",
         true,
         106,
         60,
         {0, 0, 106, 60},
         {-7, -4, 334, 190},
         255,
         255},
        {"the sky: a picture far past the edges",
         false,
         64,
         64,
         {0, 0, 64, 64},
         {-20, -300, 360, 360},
         255,
         255},
        {"part of a picture off the right, tinted",
         false,
         30,
         20,
         {5, 3, 20, 12},
         {250, 100, 150, 100},
         200,
         100},
        {"a solid-or-clear backdrop inside the window, not modulated",
         false,
         40,
         30,
         {0, 0, 40, 30},
         {0, 0, 320, 180},
         255,
         255,
         true},
    };
    unsigned seed = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new stretcher for each case, so that kept() below counts this case alone.
        Stretcher stretcher(renderer());
        SDL_Texture* tex = nullptr;
        eng::TextureId id = 0;
        if (c.target) {
            tex = SparseTarget(c.w, c.h, seed++);
            id = targetId;
            stretcher.Capture(id);
        } else {
            id = Picture(c.w, c.h, seed++, c.solidOrClear);
            tex = display->draw().Texture(id);
        }
        ASSERT_NE(tex, nullptr);
        // Modulation is stored in the texture, so setting it once here applies to the SDL drawing
        // and to the stretched ones.
        SDL_SetTextureAlphaMod(tex, c.alpha);
        SDL_SetTextureColorMod(tex, 255, c.green, 255);
        const eng::Image bySdl = Window(tex, c.src, c.dst, nullptr, id);
        // A picture is stretched once, then drawn again from what was kept.
        for (int frame = 0; frame < (c.target ? 1 : 2); ++frame) {
            const eng::Image stretched = Window(tex, c.src, c.dst, &stretcher, id);
            ASSERT_EQ(bySdl.rgba.size(), stretched.rgba.size());
            // Counting gives one number for each frame instead of a failure for each wrong pixel.
            int differing = 0;
            for (std::size_t i = 0; i < bySdl.rgba.size(); ++i)
                differing += bySdl.rgba[i] != stretched.rgba[i];
            EXPECT_EQ(differing, 0) << "frame " << frame;
            stretcher.EndFrame();
        }
        // A picture's stretched copy outlives EndFrame, while a target leaves nothing kept.
        EXPECT_EQ(stretcher.kept(), c.target ? 0u : 1u);
        // Only the target was created by the test; a picture's texture came from the display.
        if (c.target) SDL_DestroyTexture(tex);
    }
}

// Changes one condition at a time, so that each refusal has a single cause.
TEST_F(StretchDrawTest, DeclinesWhatItCannotDrawAsSdlWould) {
    SDL_Texture* target = SparseTarget(40, 20, 9);
    Stretcher stretcher(renderer());
    const SDL_Rect all{0, 0, 40, 20}, window{0, 0, 320, 180};
    // Half alpha keeps the refusal for missing modulation, tested further down, out of the checks
    // before it.
    SDL_SetTextureAlphaMod(target, 128);
    EXPECT_FALSE(stretcher.Draw(targetId, target, all, window)) << "nothing captured yet";
    stretcher.Capture(targetId);
    SDL_SetRenderTarget(renderer(), nullptr);
    EXPECT_FALSE(stretcher.Draw(otherTargetId, target, all, window)) << "another target";
    // The source rectangle reaches x = 50 in a target 40 wide.
    EXPECT_FALSE(stretcher.Draw(targetId, target, {30, 0, 20, 20}, window)) << "beyond the target";
    SDL_SetTextureAlphaMod(target, 255);
    EXPECT_FALSE(stretcher.Draw(targetId, target, all, window))
        << "inside the window with no modulation SDL's blend rounds its own way";
    // Modulated again, so the frame's end is the only reason left for the next refusal.
    SDL_SetTextureAlphaMod(target, 128);
    stretcher.EndFrame();
    EXPECT_FALSE(stretcher.Draw(targetId, target, all, window)) << "last frame's pixels";
    SDL_DestroyTexture(target);
    // Made without solidOrClear, so it has partial alphas; the solid-or-clear backdrop in the test
    // above is accepted under the same conditions.
    const eng::TextureId seeThrough = Picture(40, 20, 10);
    EXPECT_FALSE(stretcher.Draw(seeThrough, display->draw().Texture(seeThrough), all, window))
        << "a see-through picture inside the window with no modulation";
}

// Moves a picture about as a shaking view does and checks that the new position never adds a
// second kept copy, then that idle frames free the one there is.
TEST_F(StretchDrawTest, KeepsAShakenPictureOnceAndNothingItNoLongerDraws) {
    const eng::TextureId sky = Picture(64, 64, 11);
    SDL_Texture* tex = display->draw().Texture(sky);
    // A picture up to two windows is kept whole and copied from wherever it is drawn; of a
    // larger one only the part in view is kept, and it goes as soon as the view moves on.
    for (auto [w, h] : {std::pair{360, 220}, {420, 400}}) {
        Stretcher stretcher(renderer());
        for (int frame = 0; frame < 12; ++frame) {
            // The corner wanders over -20 to -14 across and -20 to -16 down, so both sizes cover
            // the whole window in every frame.
            const SDL_Rect shaken{-20 + frame % 7, -20 + frame % 5, w, h};
            ASSERT_TRUE(stretcher.Draw(sky, tex, {0, 0, 64, 64}, shaken));
            stretcher.EndFrame();
            EXPECT_EQ(stretcher.kept(), 1u) << w << "x" << h << " frame " << frame;
        }
        // Frames that end without a draw are what let a kept picture expire.
        for (int frame = 0; frame < 40; ++frame) stretcher.EndFrame();
        EXPECT_EQ(stretcher.kept(), 0u) << "no longer drawn";
    }
}

}  // namespace
