/*
 * Orders one frame's draw commands and measures text for layout. Add stamps each command with a
 * running number that Sort uses as the last tie-break. Measure and CanDraw go through replaceable
 * function pointers, with fallbacks while none is installed.
 */
#include "platform/graphics/draw_list.h"

#include <algorithm>
#include <cmath>

namespace eng {

void DrawList::Add(DrawCommand c) {
    c.sequence = next_++;
    commands_.push_back(std::move(c));
}

void DrawList::Sort() {
    std::stable_sort(commands_.begin(), commands_.end(),
                     [](const DrawCommand& a, const DrawCommand& b) {
                         if (a.space != b.space) return a.space < b.space;
                         if (a.layer != b.layer) return a.layer < b.layer;
                         if (a.order != b.order) return a.order < b.order;
                         return a.sequence < b.sequence;
                     });
    // Numbering restarts here, not in Clear, so a frame's collecting ends with a Sort.
    next_ = 0;
}

namespace TextMetrics {
namespace {
Vec2 Estimate(const std::string& text, const TextStyle& style, float maxWidth) {
    // Counts code points, not bytes, so CJK text is not measured three times too wide.
    int glyphs = 0;
    for (unsigned char ch : text) glyphs += (ch & 0xC0) != 0x80;
    float width = glyphs * style.sizePx * 0.55f;
    float lines = 1;
    // Ten glyphs at 24 px come to 132 px; with maxWidth 100 that is two lines, 100 by 57.6.
    if (style.wrap && maxWidth > 0 && width > maxWidth) {
        lines = std::ceil(width / maxWidth);
        width = maxWidth;
    }
    return {width, lines * style.sizePx * 1.2f};
}
Measurer installed = &Estimate;
}  // namespace

Vec2 Measure(const std::string& text, const TextStyle& style, float maxWidth) {
    return installed(text, style, maxWidth);
}

void Install(Measurer measurer) {
    // Null brings the estimate back, so Measure can call the pointer unchecked.
    installed = measurer ? measurer : &Estimate;
}

namespace {
CoverageCheck coverage = nullptr;
}

bool CanDraw(const TextScript& script) {
    return !coverage || coverage(script);
}

void InstallCoverage(CoverageCheck check) {
    coverage = check;
}
}  // namespace TextMetrics

}  // namespace eng
