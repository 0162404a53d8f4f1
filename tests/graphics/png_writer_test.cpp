// The screenshots' PNG writer, read back by libpng: every pixel and its alpha survive, under
// whichever filter each row picks.
#include "platform/graphics/png_writer.h"

#include <gtest/gtest.h>

#include "graphics/png_read.h"

namespace {

eng::Image Picture(int w, int h) {
    eng::Image img;
    img.width = w, img.height = h;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Flat runs, gradients and noise, so each of the five row filters wins somewhere.
            const std::uint32_t r = y < h / 3 ? 0x40u : static_cast<std::uint32_t>(x * 7);
            const std::uint32_t g = static_cast<std::uint32_t>(y * 5 + x);
            const std::uint32_t b = (static_cast<std::uint32_t>(x * 2654435761u ^ y) >> 7) & 0xff;
            const std::uint32_t a = static_cast<std::uint32_t>(255 - (x + y) % 256);
            img.rgba.push_back((r & 0xff) << 24 | (g & 0xff) << 16 | b << 8 | a);
        }
    return img;
}

TEST(PngWriterTest, LibpngReadsBackTheSamePixels) {
    for (auto [w, h] : {std::pair{1, 1}, {3, 2}, {97, 61}, {640, 4}}) {
        const eng::Image img = Picture(w, h);
        std::string error;
        const eng::Image back = testing_support::ReadPng(eng::EncodePng(img), error);
        ASSERT_TRUE(error.empty()) << w << "x" << h << ": " << error;
        EXPECT_EQ(back.width, w);
        EXPECT_EQ(back.height, h);
        EXPECT_EQ(back.rgba, img.rgba) << w << "x" << h;
    }
}

TEST(PngWriterTest, NoPixelsNoFile) {
    EXPECT_TRUE(eng::EncodePng(eng::Image{}).empty());
    eng::Image short_{.width = 4, .height = 4, .rgba = {1, 2, 3}};
    EXPECT_TRUE(eng::EncodePng(short_).empty());
}

}  // namespace
