/*
 * Copies the sprite once, at creation, and does nothing unless both components are present.
 */
#include "arena/sprite_mask_copyier.h"

#include "platform/graphics/sprite_renderer.h"

namespace cd {

void SpriteMaskCopyier::OnCreate() {
    auto* mask = GetComponent<eng::SpriteMask>();
    const auto* renderer = GetComponent<eng::SpriteRenderer>();
    if (mask && renderer) mask->sprite = renderer->sprite;
}

}  // namespace cd
