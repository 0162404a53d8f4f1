#pragma once
// The game's one sprite registry. Pictures are authored as text: a file per sprite under
// assets/art/ (see sprite_file.h), found by its name, and the backdrop's shape lists. Each is
// baked into a texture the first time it is asked for and kept for the process.
//   cd::Art::Sprite("crate")  ->  the crate, or nullptr (with a warning) for an unknown name.
// The backdrop: sky, hills, cloud. The text icons, the "<sprite=N>" of rich text from 0:
// icon_heart, icon_coin, icon_arrow, icon_gem, icon_advert, icon_lock, icon_check, icon_star.
#include <string_view>

#include "platform/graphics/image.h"

namespace cd::Art {

// Registers the backdrop and the text icon sheet; later calls do nothing.
void Bake();
const eng::Sprite* Sprite(std::string_view name);

// Pictures made from a registered one, registered beside it.
const eng::Sprite* WhiteSilhouette(std::string_view name);  // for a hit flash: a tint only darkens
const eng::Sprite* LeftHalf(std::string_view name);  // pivoted so it sits where the whole one would

}  // namespace cd::Art
