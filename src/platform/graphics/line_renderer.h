#pragma once
// A polyline of a given width, in world space or in its entity's local space.
#include <vector>

#include "platform/component.h"
#include "platform/graphics/draw_list.h"

namespace eng {

class LineRenderer : public Component, public Drawable {
  public:
    std::vector<Vec2> points;
    float width = 0.1f;  // world units
    Color color = Color::White();
    bool useWorldSpace = true;
    bool loop = false;
    int sortingLayer = 0;
    int sortingOrder = 0;

    void SetPosition(std::size_t index, Vec2 p);
    void Collect(DrawList& list) const override;
};

}  // namespace eng
