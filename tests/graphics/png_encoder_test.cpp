// The screenshot's PNG reads back as the very pixels written, whatever their colours, alpha
// and neighbours (the row filter works on each byte apart), at odd sizes too.
#include "platform/sdl/png_encoder.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <random>

namespace {

TEST(PngEncoderTest, ReadsBackAsTheSamePixels) {
    for (auto [w, h] : {std::pair{1, 1}, {7, 3}, {320, 180}}) {
        std::mt19937 random(static_cast<unsigned>(w * 31 + h));
        eng::Image img;
        img.width = w, img.height = h;
        for (int i = 0; i < w * h; ++i)
            img.rgba.push_back(i % 5 == 0 ? 0xFFFFFFFFu : static_cast<std::uint32_t>(random()));
        const std::string png = eng::sdl::EncodePng(img);
        ASSERT_FALSE(png.empty());
        SDL_RWops* in = SDL_RWFromConstMem(png.data(), static_cast<int>(png.size()));
        SDL_Surface* loaded = IMG_LoadPNG_RW(in);
        SDL_RWclose(in);
        ASSERT_NE(loaded, nullptr) << IMG_GetError();
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA8888, 0);
        SDL_FreeSurface(loaded);
        ASSERT_NE(rgba, nullptr);
        ASSERT_EQ(rgba->w, w);
        ASSERT_EQ(rgba->h, h);
        int differing = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                differing += static_cast<const std::uint32_t*>(
                                 rgba->pixels)[y * rgba->pitch / 4 + x] != img.rgba[y * w + x];
        EXPECT_EQ(differing, 0) << w << "x" << h;
        SDL_FreeSurface(rgba);
    }
    EXPECT_TRUE(eng::sdl::EncodePng(eng::Image{}).empty());
}

}  // namespace
