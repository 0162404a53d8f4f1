#include "platform/graphics/ui/ui_label.h"

#include <cmath>

#include "platform/accessibility.h"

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
    if (const float scale = Accessibility::TextScale(); scale > 1) {
        const float fitted = FittedSize(c.style, c.box, scale);
        c.style.outlinePx *= fitted / c.style.sizePx;
        c.style.sizePx = fitted;
    }
    list.Add(std::move(c));
}

float UILabel::FittedSize(const TextStyle& pixels, const Rect& box, float scale) const {
    if (fit_.text == text && fit_.sizePx == pixels.sizePx && fit_.boxW == box.w &&
        fit_.boxH == box.h && fit_.scale == scale)
        return fit_.fitted;
    // Grown text keeps a little of its box clear, and as many lines as it had: a box may
    // reach under the widget beside it, so the room a layout gave its text is no more than
    // the lines it was laid out with.
    constexpr float kRoom = 0.92f;
    TextStyle trial = pixels;
    auto measure = [&](float size, float width) {
        trial.sizePx = size;
        return TextMetrics::Measure(text, trial, width);
    };
    // As the text is drawn at its authored size: across the whole box.
    const float baseLines = measure(pixels.sizePx, box.w).y / pixels.sizePx;
    auto fits = [&](float size) {
        const Vec2 need = measure(size, box.w * kRoom);
        return need.x <= box.w * kRoom + 0.5f && need.y <= box.h * kRoom + 0.5f &&
               need.y / size <= baseLines * 1.05f;
    };
    float fitted = pixels.sizePx * scale;
    // Text the layout already overflows keeps its size; else the largest size that fits, to
    // within a pixel.
    if (!fits(fitted) && fits(pixels.sizePx)) {
        float lo = pixels.sizePx, hi = fitted;
        while (hi - lo > 1) {
            const float mid = (lo + hi) / 2;
            (fits(mid) ? lo : hi) = mid;
        }
        fitted = lo;
    } else if (!fits(fitted)) {
        fitted = pixels.sizePx;
    }
    fit_ = {text, pixels.sizePx, box.w, box.h, scale, fitted};
    return fitted;
}

}  // namespace eng
