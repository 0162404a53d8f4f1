/*
 * Turns sprites and render targets into draw commands and computes the world boxes used for bounds
 * and clipping. Both Collect methods return early when there is nothing to show, then fill a
 * DrawCommand and move it into the list. A masked renderer looks up its mask during Collect, so
 * changes to the mask or the hierarchy take effect at the next collection.
 */
#include "platform/graphics/sprite_renderer.h"

#include <algorithm>

#include "platform/graphics/camera.h"
#include "platform/graphics/render_target.h"

namespace eng {
namespace {
Rect BoundsOf(const Affine& m, Vec2 lo, Vec2 hi) {
    // All four corners are needed: under rotation or mirroring, lo and hi need not stay the
    // extremes.
    Vec2 c[4] = {m.Point(lo), m.Point({hi.x, lo.y}), m.Point({lo.x, hi.y}), m.Point(hi)};
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (const Vec2& p : c) {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

// The local rectangle a sprite covers: from -pivot * size to (1 - pivot) * size.
void LocalExtent(const Sprite& s, Vec2 size, Vec2& lo, Vec2& hi) {
    // A 2 by 4 size with pivot (0.5, 0) spans (-1, 0) to (1, 4).
    lo = {-s.pivot.x * size.x, -s.pivot.y * size.y};
    hi = lo + size;
}
}  // namespace

Rect SpriteRenderer::Bounds() const {
    if (!sprite) return {entity().Position().x, entity().Position().y, 0, 0};
    Vec2 lo, hi;
    // Simple mode ignores the size field and takes the sprite's own.
    LocalExtent(*sprite, drawMode == DrawMode::Simple ? sprite->Size() : size, lo, hi);
    return BoundsOf(entity().WorldMatrix(), lo, hi);
}

void SpriteRenderer::Collect(DrawList& list) const {
    if (!sprite || color.a <= 0) return;
    DrawCommand c;
    c.kind = DrawCommand::Kind::Sprite;
    c.space = Space::World;
    c.layer = sortingLayer;
    c.order = sortingOrder;
    c.transform = entity().WorldMatrix();
    c.sprite = sprite;
    c.color = color;
    c.flipX = flipX;
    c.flipY = flipY;
    c.mode = drawMode;
    c.drawSize = size;
    if (maskInteraction == MaskInteraction::VisibleInsideMask) {
        const SpriteMask* mask = SpriteMask::For(entity());
        // Inside no mask means nothing is visible.
        if (!mask) return;
        c.clipped = true;
        c.clip = mask->WorldRect();
    }
    list.Add(std::move(c));
}

Rect SpriteMask::WorldRect() const {
    if (!sprite) return {entity().Position().x, entity().Position().y, 0, 0};
    Vec2 lo, hi;
    LocalExtent(*sprite, sprite->Size(), lo, hi);
    return BoundsOf(entity().WorldMatrix(), lo, hi);
}

const SpriteMask* SpriteMask::For(const Entity& e) {
    for (const Entity* p = &e; p; p = p->parent())
        for (SpriteMask* m : p->GetComponents<SpriteMask>())
            if (m->IsActiveAndEnabled() && m->sprite) return m;
    return nullptr;
}

void TargetQuad::Collect(DrawList& list) const {
    const Sprite* s = RenderTargets::AsSprite(target);
    if (!s || color.a <= 0) return;
    Vec2 size = s->Size();
    DrawCommand c;
    c.kind = DrawCommand::Kind::Sprite;
    c.layer = sortingLayer;
    c.order = sortingOrder;
    c.sprite = s;
    c.color = color;
    Affine quad = entity().WorldMatrix();
    if (coverView) {
        Rect v = coverView->ViewRect();
        // The quad is centred on its origin, so it moves to the view's centre: x = 2 and w = 16
        // give 10.
        quad = {v.w, 0, 0, v.h, v.x + v.w / 2, v.y + v.h / 2};
    }
    // The sprite is one unit tall and `aspect` wide; squeeze it into the unit square.
    c.transform = quad * Affine{1 / size.x, 0, 0, 1 / size.y, 0, 0};
    list.Add(std::move(c));
}

}  // namespace eng
