#pragma once
// The base of the widgets that draw (images, labels): a colour, whether pointers hit it, and
// the tint and sprite override that buttons set to show their state.
#include "platform/component.h"
#include "platform/graphics/draw_list.h"
#include "platform/graphics/ui/ui_rect.h"

namespace eng {

class UIGraphic : public Component {
  public:
    Color color = Color::White();
    bool raycastTarget = true;
    // Set by a button or toggle for its look; multiplies `color`.
    Color tint = Color::White();

    // Adds this widget's commands; `alpha` is the product of the groups above it.
    virtual void Emit(DrawList& list, const UINode& node, int layer, float alpha) const = 0;
    // Whether a point in window pixels hits this widget (its rectangle by default).
    virtual bool Raycast(const UINode& node, Vec2 screenPx) const;

  protected:
    Color FinalColor(Color base, float alpha) const;
};

namespace ui {
// Depth first over a canvas's tree in drawing order, skipping inactive entities and nested
// canvases. `alpha` is the product of the UIGroup alphas above and on each entity;
// `blocking` is false below a group that lets pointers through.
struct Visit {
    Entity& entity;
    const UINode& node;
    float alpha;
    bool blocking;
};
void Walk(const Canvas& canvas, const std::function<void(const Visit&)>& visit);
}  // namespace ui

}  // namespace eng
