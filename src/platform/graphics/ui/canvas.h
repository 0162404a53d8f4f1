#pragma once
// The root of a UI tree. It scales with the window: at a constant pixel size, or from a
// reference resolution, matching the width, the height or a blend of the two (0 = width,
// 1 = height, blended logarithmically so a window twice as wide and half as tall keeps the
// scale at 0.5). It draws its whole tree, in tree order, on the sorting layer `sortOrder`;
// canvases with a higher sort order draw on top and are hit first.
//
// A canvas inside another canvas's tree is a root of its own: it covers the window and the
// outer canvas neither draws nor hit-tests its subtree.
#include "platform/component.h"
#include "platform/graphics/draw_list.h"
#include "platform/graphics/ui/ui_rect.h"

namespace eng {

class Canvas : public Component, public Drawable {
  public:
    // Expand: the largest scale at which the whole reference area still fits the window, so a
    // HUD laid out for it never overlaps itself, landscape or portrait.
    enum class ScaleMode : std::uint8_t { ConstantPixelSize, ScaleWithScreenSize, Expand };
    ScaleMode scaleMode = ScaleMode::ScaleWithScreenSize;
    Vec2 referenceResolution{1280, 720};
    float matchWidthOrHeight = 0.5f;
    float scaleFactor = 1;  // ConstantPixelSize: window pixels per canvas unit
    int sortOrder = 0;

    float ScaleFactor() const;  // window pixels per canvas unit, now
    Vec2 Size() const;          // the canvas in canvas units
    UINode RootNode() const;
    Vec2 ScreenToCanvas(Vec2 px) const;  // y up, from the lower-left

    void Collect(DrawList& list) const override;

    // The active, enabled canvases of the scene from the bottom to the top.
    static std::vector<Canvas*> InDrawOrder(const Scene& scene);
};

// Fades and locks a widget subtree (a window while it animates): alpha multiplies every
// graphic below; with `interactable` off buttons and toggles below ignore presses; with
// `blocksRaycasts` off pointers pass through the subtree.
class UIGroup : public Component {
  public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;

    // Whether every active group from `e` upwards lets its widgets be used.
    static bool AllowsInteraction(const Entity& e);
};

}  // namespace eng
