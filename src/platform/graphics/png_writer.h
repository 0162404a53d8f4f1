#pragma once
// Pictures as PNG files: 8-bit RGBA, each row filtered the way that packs best, deflated by
// zlib (which the font stack links anyway), so screenshots need no image library.
#include <string>

#include "platform/graphics/image.h"

namespace eng {

// The whole file's bytes; empty for an image with no pixels.
std::string EncodePng(const Image& image);

}  // namespace eng
