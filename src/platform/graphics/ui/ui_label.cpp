#include "platform/graphics/ui/ui_label.h"

#include <cmath>

namespace eng {

Vec2 UILabel::PreferredSize(float maxWidth) const {
    return TextMetrics::Measure(text, style, maxWidth);
}

void UILabel::Emit(DrawList& list, const UINode& node, int layer, float alpha) const {
    if (text.empty()) return;
    DrawCommand c;
    c.kind = DrawCommand::Kind::Text;
    c.space = Space::Screen;
    c.layer = layer;
    c.text = text;
    c.style = style;
    c.style.color = FinalColor(style.color, alpha);
    if (c.style.color.a <= 0) return;
    // Canvas units to pixels: the rectangle's own scale (canvas scale times entity scale).
    float pxPerUnit = std::sqrt(std::fabs(node.toScreen.Determinant()));
    c.style.sizePx = style.sizePx * pxPerUnit;
    c.style.outlinePx = style.outlinePx * pxPerUnit;
    if (c.style.sizePx < 0.5f) return;  // too small to see (a window scaled to nothing)
    c.box = ui::ScreenBounds(node);
    list.Add(std::move(c));
}

}  // namespace eng
