#pragma once
// Pictures as the game knows them, free of SDL: pixels baked from text art at start-up,
// registered once, and uploaded to the GPU by the backend when first drawn.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math.h"

namespace eng {

using TextureId = std::uint32_t;  // 0 = none

struct Image {
    int width = 0, height = 0;
    std::vector<std::uint32_t> rgba;  // row-major from the top, 0xRRGGBBAA
};

namespace Textures {
// Keeps the pixels for the life of the process and returns their id.
TextureId Register(std::string name, Image image);
const Image* Find(TextureId id);
TextureId FindByName(std::string_view name);
// Bumps when pixels change (the backend re-uploads).
std::uint32_t Version(TextureId id);
void Replace(TextureId id, Image image);
}  // namespace Textures

// A picture: a rectangle of a texture with a pivot, sized in world units by pixelsPerUnit.
struct Sprite {
    std::string name;
    TextureId texture = 0;
    int x = 0, y = 0, width = 0, height = 0;  // pixels in the texture, from its top-left
    Vec2 pivot{0.5f, 0.5f};                   // 0..1 from the lower-left of the picture
    float pixelsPerUnit = 16;
    // Nine-slice borders in pixels (left, bottom, right, top); all 0 = not sliceable.
    int borderLeft = 0, borderBottom = 0, borderRight = 0, borderTop = 0;

    Vec2 Size() const { return {width / pixelsPerUnit, height / pixelsPerUnit}; }
    bool Sliceable() const { return borderLeft || borderBottom || borderRight || borderTop; }
};

}  // namespace eng
