#pragma once
// The layout rectangle of a UI widget: anchors (0..1 of the parent rectangle), a pivot, an
// offset from the anchors and a size, laid out in canvas units with y up, like a typical UI
// toolkit. Rectangles are computed on demand from eng::Screen, so layout follows any window
// size or aspect and hit-testing works headless.
//
// The entity's localScale and localRotation apply around the pivot (window animations);
// its localPosition is not used by UI widgets: anchoredPosition places them.
#include "platform/component.h"
#include "platform/math.h"

namespace eng {

class Canvas;

// A laid-out rectangle: `rect` in the widget's own units (the pivot at the origin) and the
// map from those units to window pixels (y down).
struct UINode {
    Affine toScreen;
    Rect rect;
};

class UIRect : public Component {
  public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition;      // the pivot's offset from the anchor reference point
    Vec2 sizeDelta{100, 100};   // the size beyond the anchors' span (the size when they meet)
    bool ignoreLayout = false;  // a layout group on the parent leaves this one alone

    // Fills the parent, with insets (left, bottom) and (right, top) from its edges.
    void Stretch(Vec2 minInset = {}, Vec2 maxInset = {});
    void SetAnchors(Vec2 min, Vec2 max) { anchorMin = min, anchorMax = max; }

    UINode Node() const;        // laid out now
    Vec2 Size() const;          // canvas units
    Rect ScreenBounds() const;  // window pixels: x, y the top-left, y down
    bool ContainsScreenPoint(Vec2 px) const;
    Vec2 ScreenToLocal(Vec2 px) const;  // own units, the pivot at the origin
    Canvas* canvas() const;             // the nearest canvas above (or on) this entity
};

namespace ui {
// The laid-out rectangle of any entity of a UI tree: a canvas gives its whole area; an
// entity without a UIRect takes its parent's rectangle; outside any canvas, the window at
// one unit per pixel.
UINode NodeOf(const Entity& e);
// The child's rectangle inside its parent's, as laid out (anchors, or the parent's layout
// group). Returns the parent's node when the child has no UIRect.
UINode ChildNode(const UINode& parent, const Entity& child);
// Axis-aligned bounds of a node in window pixels (x, y: the top-left).
Rect ScreenBounds(const UINode& node);
bool Contains(const UINode& node, Vec2 screenPx);
Affine Translate(Vec2 t);
Affine Scale(Vec2 s);
Affine Rotate(float degrees);
}  // namespace ui

}  // namespace eng
