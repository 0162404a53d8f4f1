#pragma once
// The game's icon: the coins crate thrown into every arena, centred on a square of 16 art
// pixels and scaled up pixel for pixel. The window wears it, and the install puts it in the
// desktop's icon theme at every size from 16 to 512.
#include "platform/graphics/image.h"

namespace cd::Art {

inline constexpr int kIconGrid = 16;                   // art pixels a side; sizes are multiples
inline constexpr int kWindowIconSize = kIconGrid * 4;  // what window managers show best

eng::Image GameIcon(int size);

}  // namespace cd::Art
