#pragma once
// The backdrop, authored as shape lists rather than pixels: a banded sky, two rows of round
// hills, a puffy cloud.
#include "platform/graphics/image.h"

namespace cd::Art::Backdrop {
eng::Image Sky(int width, int height);
eng::Image Hills(int width, int height);
eng::Image Cloud();
}  // namespace cd::Art::Backdrop
