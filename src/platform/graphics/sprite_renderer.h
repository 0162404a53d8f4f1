#pragma once
// Draws a sprite with its entity's world matrix (so `mirrored` entities draw flipped), tinted,
// optionally flipped, on a sorting layer and order. In Sliced or Tiled mode the picture fills
// `size` (sprite-local units, independent of the entity's scale for borders and tiles).
#include "platform/component.h"
#include "platform/graphics/draw_list.h"

namespace eng {

enum class MaskInteraction : std::uint8_t { None, VisibleInsideMask };

class SpriteRenderer : public Component, public Drawable {
  public:
    using DrawMode = DrawCommand::Mode;

    const Sprite* sprite = nullptr;
    Color color = Color::White();
    bool flipX = false, flipY = false;
    int sortingLayer = 0;
    int sortingOrder = 0;
    DrawMode drawMode = DrawMode::Simple;
    Vec2 size{1, 1};  // the drawn size in Sliced and Tiled mode
    MaskInteraction maskInteraction = MaskInteraction::None;

    SpriteRenderer() = default;
    explicit SpriteRenderer(const Sprite* s, int layer = 0, int order = 0)
        : sprite(s), sortingLayer(layer), sortingOrder(order) {}

    // The world-space bounding box of what is drawn.
    Rect Bounds() const;
    void Collect(DrawList& list) const override;
};

// Clips the renderers that are VisibleInsideMask on its entity and below it to the bounding
// box of its sprite (rectangular clipping: enough for bars and windows).
class SpriteMask : public Component {
  public:
    const Sprite* sprite = nullptr;
    Rect WorldRect() const;
    // The mask that applies to a renderer on `e`: the nearest on it or its ancestors.
    static const SpriteMask* For(const Entity& e);
};

class Camera;

// A quad covering the unit square [-0.5, 0.5]^2 under its entity's world matrix, showing a
// render target: scale the entity to the view to composite a low-resolution layer. With
// `coverView` set it covers that camera's view instead, every frame, so a resized window
// never stretches the layer.
class TargetQuad : public Component, public Drawable {
  public:
    TextureId target = 0;
    const Camera* coverView = nullptr;
    Color color = Color::White();
    int sortingLayer = 0;
    int sortingOrder = 0;
    void Collect(DrawList& list) const override;
};

}  // namespace eng
