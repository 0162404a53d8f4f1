#include "platform/graphics/line_renderer.h"

namespace eng {

void LineRenderer::SetPosition(std::size_t index, Vec2 p) {
    if (index >= points.size()) points.resize(index + 1, p);
    points[index] = p;
}

void LineRenderer::Collect(DrawList& list) const {
    if (points.size() < 2 || width <= 0 || color.a <= 0) return;
    DrawCommand c;
    c.kind = DrawCommand::Kind::Line;
    c.layer = sortingLayer;
    c.order = sortingOrder;
    // World points: the transform is the identity; local points follow the entity.
    if (!useWorldSpace) c.transform = entity().WorldMatrix();
    c.points = points;
    if (loop) c.points.push_back(points.front());
    c.width = width;
    c.color = color;
    list.Add(std::move(c));
}

}  // namespace eng
