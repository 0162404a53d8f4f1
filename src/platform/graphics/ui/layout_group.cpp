/*
 * Finds one child's rectangle by adding up the sizes of all laid-out siblings on every call, so it
 * keeps no state and follows size or activity changes at once. The total aligns the whole run; the
 * part before the child offsets it within that run.
 */
#include "platform/graphics/ui/layout_group.h"

#include "platform/graphics/ui/ui_rect.h"

namespace eng {

Rect UILayoutGroup::ChildRect(const Rect& parent, const Entity& child) const {
    const bool row = axis == Axis::Horizontal;
    Rect inner{parent.x + paddingLeft, parent.y + paddingBottom,
               parent.w - paddingLeft - paddingRight, parent.h - paddingBottom - paddingTop};
    const float crossSpan = row ? inner.h : inner.w;

    // Sizes along the main axis of every laid-out child, and where this child sits.
    float total = 0, before = 0;
    int count = 0;
    Vec2 childSize;
    for (const Entity* e : entity().children()) {
        const auto* r = e->GetComponent<UIRect>();
        if (!r || r->ignoreLayout || !e->activeSelf()) continue;
        float main = row ? r->sizeDelta.x : r->sizeDelta.y;
        // Spacing goes in before the child's start is recorded: with sizes 20 and 30 and spacing
        // 10, the second child starts at 30 and the total is 60.
        if (count++ > 0) total += spacing;
        if (e == &child) {
            before = total;
            childSize = r->sizeDelta;
        }
        total += main;
    }
    if (controlCrossSize) (row ? childSize.y : childSize.x) = crossSpan;

    if (row) {
        float x = inner.x + (inner.w - total) * childAlignment.x + before;
        float y = inner.y + (inner.h - childSize.y) * childAlignment.y;
        return {x, y, childSize.x, childSize.y};
    }
    // A column runs from the top down.
    float top = inner.y + inner.h - (inner.h - total) * (1 - childAlignment.y) - before;
    float x = inner.x + (inner.w - childSize.x) * childAlignment.x;
    // Rectangles start at their lower edge, hence the subtraction. With inner.y 0, inner.h 100 and
    // total 60, the first child's top is 100 at alignment 1 and 60 at alignment 0.
    return {x, top - childSize.y, childSize.x, childSize.y};
}

}  // namespace eng
