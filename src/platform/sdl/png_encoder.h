#pragma once
// Pictures as PNG files, made for speed: every row filtered by its left neighbour and
// deflated at zlib's fastest level. A screenshot of a busy 1280x720 frame takes a few
// milliseconds instead of the forty SDL_image's default effort costs a start with --screenshot.
#include <string>

#include "platform/graphics/image.h"

namespace eng::sdl {

// The PNG file's bytes (8-bit RGBA); empty when the picture is empty or too large.
std::string EncodePng(const Image& image);

}  // namespace eng::sdl
