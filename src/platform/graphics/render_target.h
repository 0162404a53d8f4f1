#pragma once
// Textures that a camera draws into (a low-resolution "shadow" layer, for instance). The pixels
// live on the GPU only; the id is an ordinary texture id, so a sprite can show the result.
// The size follows the window: window size / divisor (integer division), at least 1 pixel.
#include <string_view>

#include "platform/graphics/image.h"

namespace eng::RenderTargets {

// The target of this name, created on first use (a scene reload gets the same one back).
TextureId Acquire(std::string_view name, int divisor);
bool IsTarget(TextureId id);
// The size the target has for the current window.
int Width(TextureId id);
int Height(TextureId id);
// The whole target as a sprite, its pixelsPerUnit set so it is one unit tall. Kept up to date
// with the window size; the pointer stays valid for the process.
const Sprite* AsSprite(TextureId id);

}  // namespace eng::RenderTargets
