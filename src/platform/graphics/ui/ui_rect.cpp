/*
 * Lays out widgets on demand by climbing to a canvas or the window, then applying ChildNode once
 * per level on the way back down. Each node carries its rectangle and the full map to pixels, so
 * bounds, hit tests and point conversion need nothing else. No result is stored here, so a changed
 * anchor or scale counts at the next call.
 */
#include "platform/graphics/ui/ui_rect.h"

#include <algorithm>
#include <cmath>

#include "platform/graphics/screen.h"
#include "platform/graphics/ui/canvas.h"
#include "platform/graphics/ui/layout_group.h"

namespace eng {

void UIRect::Stretch(Vec2 minInset, Vec2 maxInset) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    pivot = {0.5f, 0.5f};
    // Insets (10, 20) and (30, 40) give position (-10, -10) and sizeDelta (-40, -60): in a 200 by
    // 100 parent, a 160 by 40 rectangle starting at (10, 20).
    anchoredPosition = (minInset - maxInset) * 0.5f;
    sizeDelta = -(minInset + maxInset);
}

UINode UIRect::Node() const {
    return ui::NodeOf(entity());
}
Vec2 UIRect::Size() const {
    Rect r = Node().rect;
    return {r.w, r.h};
}
Rect UIRect::ScreenBounds() const {
    return ui::ScreenBounds(Node());
}
bool UIRect::ContainsScreenPoint(Vec2 px) const {
    return ui::Contains(Node(), px);
}
Vec2 UIRect::ScreenToLocal(Vec2 px) const {
    return Node().toScreen.Inverse().Point(px);
}
Canvas* UIRect::canvas() const {
    return entity().GetComponentInParent<Canvas>();
}

namespace ui {

Affine Translate(Vec2 t) {
    return {1, 0, 0, 1, t.x, t.y};
}
Affine Scale(Vec2 s) {
    return {s.x, 0, 0, s.y, 0, 0};
}
Affine Rotate(float degrees) {
    float c = std::cos(degrees * kDeg2Rad), s = std::sin(degrees * kDeg2Rad);
    return {c, s, -s, c, 0, 0};
}

UINode NodeOf(const Entity& e) {
    // A canvas ends the climb, even one nested in another canvas's tree.
    if (auto* canvas = e.GetComponent<Canvas>()) return canvas->RootNode();
    if (e.parent()) return ChildNode(NodeOf(*e.parent()), e);
    // A widget outside any canvas: the window, one unit per pixel.
    float w = static_cast<float>(std::max(Screen::width, 1));
    float h = static_cast<float>(std::max(Screen::height, 1));
    // Flips y: layout 0, the bottom, lands on pixel row h.
    UINode window{{1, 0, 0, -1, 0, h}, {0, 0, w, h}};
    return e.GetComponent<UIRect>() ? ChildNode(window, e) : window;
}

UINode ChildNode(const UINode& parent, const Entity& child) {
    const auto* r = child.GetComponent<UIRect>();
    if (!r) return parent;
    const Rect& p = parent.rect;
    Rect inParent;
    const UILayoutGroup* group =
        child.parent() ? child.parent()->GetComponent<UILayoutGroup>() : nullptr;
    // A disabled group places nothing, so its children fall back to their anchors.
    if (group && group->IsActiveAndEnabled() && !r->ignoreLayout) {
        inParent = group->ChildRect(p, child);
    } else {
        Vec2 aMin{p.x + r->anchorMin.x * p.w, p.y + r->anchorMin.y * p.h};
        Vec2 aMax{p.x + r->anchorMax.x * p.w, p.y + r->anchorMax.y * p.h};
        Vec2 size = aMax - aMin + r->sizeDelta;
        Vec2 ref{aMin.x + (aMax.x - aMin.x) * r->pivot.x, aMin.y + (aMax.y - aMin.y) * r->pivot.y};
        Vec2 pivotAt = ref + r->anchoredPosition;
        inParent = {pivotAt.x - r->pivot.x * size.x, pivotAt.y - r->pivot.y * size.y, size.x,
                    size.y};
    }
    Vec2 pivotAt{inParent.x + r->pivot.x * inParent.w, inParent.y + r->pivot.y * inParent.h};
    // Applied right to left: scale and rotate about the pivot, then move it into place in the
    // parent. Descendants inherit all of it through toScreen.
    Affine m = parent.toScreen * Translate(pivotAt) * Rotate(child.localRotation) *
               Scale(child.localScale);
    return {m, {-r->pivot.x * inParent.w, -r->pivot.y * inParent.h, inParent.w, inParent.h}};
}

Rect ScreenBounds(const UINode& n) {
    const Rect& r = n.rect;
    // All four corners are needed: the y flip or a rotation can make any of them the extreme one.
    Vec2 c[4] = {n.toScreen.Point({r.x, r.y}), n.toScreen.Point({r.x + r.w, r.y}),
                 n.toScreen.Point({r.x, r.y + r.h}), n.toScreen.Point({r.x + r.w, r.y + r.h})};
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (const Vec2& p : c) {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

bool Contains(const UINode& n, Vec2 px) {
    // A widget scaled to nothing (a window mid-animation) cannot be hit.
    if (std::fabs(n.toScreen.Determinant()) < 1e-12f) return false;
    // Tested in the widget's own units, so a rotated widget is not hit in the empty corners of its
    // ScreenBounds.
    return n.rect.Contains(n.toScreen.Inverse().Point(px));
}

}  // namespace ui
}  // namespace eng
