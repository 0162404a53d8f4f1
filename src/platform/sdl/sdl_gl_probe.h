#pragma once
// Whether OpenGL on this display runs on the CPU (Mesa's llvmpipe with no GPU, Xvfb), as a
// windowed start last found it. Finding out loads the GL driver (about 120 ms and 60 MiB that
// stay mapped), so the answer is kept in the settings for the display and whatever picks its
// GL driver, and asked again only when one of those changes.
#include <optional>

namespace eng::sdl::GlProbe {

// The answer kept for the display in use (SDL video must be up), or none.
std::optional<bool> Remembered();
void Remember(bool glOnCpu);

}  // namespace eng::sdl::GlProbe
