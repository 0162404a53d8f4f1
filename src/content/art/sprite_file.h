#pragma once
// A sprite as a designer draws it in assets/art/: one text file per picture.
//
//   # The crate kid: short and broad.        comments start with '#'
//   pivot 0.5 0                              0..1 from the lower-left (default the centre)
//   border 3 2 3 4                           nine-slice borders: left, bottom, right, top
//   ppu 16                                   pixels per world unit (default 16)
//   ....kkkk....                             rows of palette symbols, '.' clear
//
// A line with a space is a setting; every other line is a row of pixels.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/graphics/image.h"

namespace cd::Art {

struct SpriteFile {
    std::vector<std::string> rows;
    eng::Vec2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 16;
    int borderLeft = 0, borderBottom = 0, borderRight = 0, borderTop = 0;
};

// The file's sprite, or nothing with `error` saying which line is wrong and why.
std::optional<SpriteFile> ReadSpriteFile(std::string_view text, std::string& error);

// A colour as one of an image's pixels.
std::uint32_t PackRgba(eng::Color c);

// Builds an image from rows of palette symbols; rows shorter than the widest are padded
// with transparency. An unknown symbol is drawn magenta so a typo shows.
eng::Image FromGrid(const std::vector<std::string_view>& rows);

}  // namespace cd::Art
