#pragma once
// The pixel grids of the game's sprites, one symbol per pixel (see palette.h).
#include <string_view>
#include <vector>

namespace cd::Art::Grids {

struct Grid {
    std::string_view name;
    std::vector<std::string_view> rows;
    float pivotX = 0.5f, pivotY = 0.5f;
    int borderLeft = 0, borderBottom = 0, borderRight = 0, borderTop = 0;
};
const std::vector<Grid>& All();
// The icons of rich text, in "<sprite=N>" order.
const std::vector<Grid>& Icons();

}  // namespace cd::Art::Grids
