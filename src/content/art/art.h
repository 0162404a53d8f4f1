#pragma once
// The game's sprites, authored as text (pixel grids keyed to the palette, and shape lists for
// the backdrop) and baked into textures the first time any is asked for.
//   cd::Art::Sprite("crate")  ->  the crate, or nullptr (with a warning) for an unknown name.
// Names: fighter_red, fighter_blue, crate, coin, heart, projectile, platform (sliceable),
// sky, hills, cloud, bar, white, and icon_heart, icon_coin, icon_arrow, icon_gem, icon_advert,
// icon_lock, icon_check, icon_star (also the "<sprite=N>" icons of rich text, in that order
// from 0).
#include <string_view>
#include <vector>

#include "platform/graphics/image.h"

namespace cd::Art {

// Registers every texture and the text icon sheet; later calls do nothing.
void Bake();
const eng::Sprite* Sprite(std::string_view name);
std::vector<std::string_view> Names();

// Builds an image from rows of palette symbols; rows shorter than the widest are padded
// with transparency. An unknown symbol is drawn magenta so a typo shows.
eng::Image FromGrid(const std::vector<std::string_view>& rows);

}  // namespace cd::Art
