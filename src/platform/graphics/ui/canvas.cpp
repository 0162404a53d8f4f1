/*
 * Turns the window size into a scale and a root node, then walks the entity tree from that node.
 * Walk hands each visited entity its node, accumulated alpha and blocking flag, so drawing and
 * hit-testing share one order. Nothing is cached: the scale is worked out again from the current
 * window on every call.
 */
#include "platform/graphics/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/graphics/screen.h"
#include "platform/graphics/ui/ui_graphic.h"
#include "platform/scene.h"

namespace eng {
namespace {
Vec2 WindowSize() {
    // A minimised or zero-sized window still lays out (at one pixel) instead of dividing by 0.
    return {static_cast<float>(std::max(Screen::width, 1)),
            static_cast<float>(std::max(Screen::height, 1))};
}
}  // namespace

float Canvas::ScaleFactor() const {
    if (scaleMode == ScaleMode::ConstantPixelSize) return std::max(scaleFactor, 1e-4f);
    Vec2 window = WindowSize();
    Vec2 ref{std::max(referenceResolution.x, 1.0f), std::max(referenceResolution.y, 1.0f)};
    if (scaleMode == ScaleMode::Expand)
        return std::max(std::min(window.x / ref.x, window.y / ref.y), 1e-4f);
    // Both operands are at least 1, so the logs stay finite. A 2560x720 window against 1280x720
    // gives logs 1 and 0; at a match of 0.5 the scale is 2^0.5, about 1.41.
    float logW = std::log2(window.x / ref.x), logH = std::log2(window.y / ref.y);
    float t = Mathf::Clamp01(matchWidthOrHeight);
    return std::exp2(logW + (logH - logW) * t);
}

Vec2 Canvas::Size() const {
    return WindowSize() / ScaleFactor();
}

UINode Canvas::RootNode() const {
    float s = ScaleFactor();
    Vec2 size = Size();
    // The negative y scale turns y up into y down: canvas y 0 lands on the window's bottom edge,
    // size.y on pixel 0.
    return {{s, 0, 0, -s, 0, WindowSize().y}, {0, 0, size.x, size.y}};
}

Vec2 Canvas::ScreenToCanvas(Vec2 px) const {
    return RootNode().toScreen.Inverse().Point(px);
}

void Canvas::Collect(DrawList& list) const {
    ui::Walk(*this, [&](const ui::Visit& v) {
        for (auto& c : v.entity.components())
            if (auto* g = dynamic_cast<const UIGraphic*>(c.get()); g && g->IsActiveAndEnabled())
                g->Emit(list, v.node, sortOrder, v.alpha);
    });
}

std::vector<Canvas*> Canvas::InDrawOrder(const Scene& scene) {
    std::vector<Canvas*> canvases = scene.FindAll<Canvas>();
    std::erase_if(canvases, [](Canvas* c) { return !c->IsActiveAndEnabled(); });
    // Stable, so canvases with equal sortOrder keep the order FindAll gave them.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](Canvas* a, Canvas* b) { return a->sortOrder < b->sortOrder; });
    return canvases;
}

bool UIGroup::AllowsInteraction(const Entity& e) {
    for (const Entity* p = &e; p; p = p->parent())
        for (auto* g : p->GetComponents<UIGroup>())
            if (g->IsActiveAndEnabled() && !g->interactable) return false;
    return true;
}

namespace ui {
namespace {
void WalkFrom(Entity& e, const UINode& node, float alpha, bool blocking,
              const std::function<void(const Visit&)>& visit) {
    // Both values are this call's own copies, so a group affects its entity and those below, not
    // its siblings. Nested groups at 0.5 and 0.5 give 0.25; blocking, once off, stays off further
    // down.
    for (auto* g : e.GetComponents<UIGroup>()) {
        if (!g->IsActiveAndEnabled()) continue;
        alpha *= Mathf::Clamp01(g->alpha);
        blocking = blocking && g->blocksRaycasts;
    }
    visit(Visit{e, node, alpha, blocking});
    for (Entity* child : e.children()) {
        if (!child->activeSelf() || child->GetComponent<Canvas>()) continue;
        WalkFrom(*child, ChildNode(node, *child), alpha, blocking, visit);
    }
}
}  // namespace

void Walk(const Canvas& canvas, const std::function<void(const Visit&)>& visit) {
    if (!canvas.entity().ActiveInHierarchy()) return;
    WalkFrom(canvas.entity(), canvas.RootNode(), 1, true, visit);
}
}  // namespace ui

}  // namespace eng
