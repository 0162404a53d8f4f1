#pragma once
// Which widget an arrow press reaches: among the candidates whose centre lies beyond the
// current one in that direction, those in its beam (overlapping it across the direction, as
// the next item of a row or a column does) come first; then the nearest by the gap along the
// direction; a tie goes to the best aligned. No wrap-around: past the last one there is none.
#include <cstdint>
#include <span>

#include "platform/math.h"

namespace eng {

enum class FocusDirection : std::uint8_t { Up, Down, Left, Right };

// Rectangles in window pixels, y down (as ui::ScreenBounds gives them). Returns the index of
// the candidate reached, or -1.
int FindFocusNeighbour(const Rect& from, std::span<const Rect> candidates, FocusDirection dir);

}  // namespace eng
