/*
 * Draws the coins crate centred on the icon grid and enlarges it by picking the nearest source
 * pixel. If the sprite or its texture is not found, the icon stays fully transparent.
 */
#include "content/art/game_icon.h"

#include "content/art/art.h"
#include "platform/graphics/window_icon.h"

namespace cd::Art {

eng::Image GameIcon(int size) {
    eng::Image icon;
    icon.width = icon.height = size;
    icon.rgba.assign(static_cast<std::size_t>(size) * size, 0);
    const eng::Sprite* crate = Sprite("coins_crate");
    const eng::Image* sheet = crate ? eng::Textures::Find(crate->texture) : nullptr;
    if (!sheet) return icon;
    const int left = (kIconGrid - crate->width) / 2, top = (kIconGrid - crate->height) / 2;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Maps back from output to crate pixel: at size 64, columns 20 to 23 all fall on grid
            // column 5, less the left margin. Pixels in the margin stay transparent.
            int gx = x * kIconGrid / size - left, gy = y * kIconGrid / size - top;
            if (gx < 0 || gy < 0 || gx >= crate->width || gy >= crate->height) continue;
            icon.rgba[static_cast<std::size_t>(y) * size + x] =
                sheet->rgba[static_cast<std::size_t>(crate->y + gy) * sheet->width + crate->x + gx];
        }
    return icon;
}

namespace {
const eng::WindowIcon kOnTheWindow{[] { return GameIcon(kWindowIconSize); }};
}  // namespace

}  // namespace cd::Art
