// The game's icon: the coins crate's own pixels, centred and scaled whole at every installed
// size, and the same picture on the window.
#include "content/art/game_icon.h"

#include <gtest/gtest.h>

#include "content/art/art.h"
#include "platform/graphics/window_icon.h"

namespace {
using namespace cd::Art;

// The icon's pixel under an art pixel of the 16-pixel square.
std::uint32_t At(const eng::Image& icon, int gx, int gy) {
    const int k = icon.width / kIconGrid;
    return icon.rgba[static_cast<std::size_t>(gy * k) * icon.width + gx * k];
}

TEST(GameIconTest, IsTheCrateArtScaledWholeAndWornByTheWindow) {
    const eng::Sprite* crate = Sprite("coins_crate");
    ASSERT_NE(crate, nullptr);
    const eng::Image& art = *eng::Textures::Find(crate->texture);
    const int margin = (kIconGrid - crate->width) / 2;
    ASSERT_GT(margin, 0) << "the crate fits the square with room around it";

    for (int size : {16, 48, 512}) {
        SCOPED_TRACE(size);
        const eng::Image icon = GameIcon(size);
        ASSERT_EQ(icon.width, size);
        ASSERT_EQ(icon.height, size);
        EXPECT_EQ(At(icon, 0, 0), 0u) << "the margin is clear";
        for (int y = 0; y < crate->height; ++y)
            for (int x = 0; x < crate->width; ++x)
                ASSERT_EQ(
                    At(icon, margin + x, margin + y),
                    art.rgba[static_cast<std::size_t>(crate->y + y) * art.width + crate->x + x])
                    << x << "," << y;
        // Each art pixel is a solid block: its far corner matches its near one.
        const int k = size / kIconGrid;
        EXPECT_EQ(icon.rgba[static_cast<std::size_t>(8 * k + k - 1) * size + 8 * k + k - 1],
                  At(icon, 8, 8));
    }

    const eng::Image window = eng::WindowIcon::Make();
    EXPECT_EQ(window.width, kWindowIconSize);
    EXPECT_EQ(window.rgba, GameIcon(kWindowIconSize).rgba);
}

}  // namespace
