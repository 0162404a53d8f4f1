#pragma once
// Each side's colour, as the fighters, the HUD and the result screen show it.
#include "content/art/palette.h"
#include "core/side.h"

namespace cd::Kit {

inline eng::Color SideColour(Side side) {
    return side == Side::left ? Palette::kLeft : Palette::kRight;
}

}  // namespace cd::Kit
