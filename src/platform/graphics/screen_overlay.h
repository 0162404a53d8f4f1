#pragma once
// Immediate-mode full-screen colour, for OnGui: every call draws one layer over the whole
// window after everything else this frame. Calls from earlier frames are dropped, so a run
// that never draws (headless) keeps nothing.
#include <vector>

#include "platform/math.h"

namespace eng::ScreenOverlay {

void Draw(Color color);
// The colours asked for this frame, in call order (the backend drains them).
std::vector<Color> TakeFrame();
const std::vector<Color>& Pending();

}  // namespace eng::ScreenOverlay
