/*
 * Maps world units to pixels for one camera, and picks which cameras of a scene draw and in what
 * order. The conversions start from ViewportSize, the size of the render target or the window, and
 * both directions use the matrix of WorldToScreenMatrix, so they agree. The constructor and
 * destructor maintain the shared Live list, which InDrawOrder filters and Main searches.
 */
#include "platform/graphics/camera.h"

#include <algorithm>

#include "platform/graphics/render_target.h"
#include "platform/graphics/screen.h"
#include "platform/scene.h"

namespace eng {

std::vector<Camera*>& Camera::Live() {
    static std::vector<Camera*> live;
    return live;
}

Camera::Camera() {
    Live().push_back(this);
}

Camera::~Camera() {
    std::erase(Live(), this);
}

bool Camera::DrawsLayer(int layer) const {
    auto has = [layer](const std::vector<int>& v) {
        return std::find(v.begin(), v.end(), layer) != v.end();
    };
    // Exclusion wins: a layer named in both lists is not drawn.
    if (!onlyLayers.empty() && !has(onlyLayers)) return false;
    return !has(excludedLayers);
}

Vec2 Camera::ViewportSize() const {
    if (target && RenderTargets::IsTarget(target))
        return {static_cast<float>(RenderTargets::Width(target)),
                static_cast<float>(RenderTargets::Height(target))};
    // A minimised window still converts (at one pixel) instead of dividing by zero.
    return {static_cast<float>(std::max(Screen::width, 1)),
            static_cast<float>(std::max(Screen::height, 1))};
}

float Camera::HalfWidth() const {
    Vec2 v = ViewportSize();
    return orthographicSize * v.x / v.y;
}

Vec2 Camera::Position() const {
    return entity().Position();
}

float Camera::PixelsPerUnit() const {
    // The floor keeps the scale finite when orthographicSize is zero.
    return ViewportSize().y / (2 * std::max(orthographicSize, 1e-4f));
}

Affine Camera::WorldToScreenMatrix() const {
    Vec2 v = ViewportSize(), c = Position();
    float ppu = PixelsPerUnit();
    // y is negated because pixels grow downwards. With a 320x180 target, size 5 and the camera at
    // (2, 0), ppu is 18 and the x offset is 160 - 36 = 124, so world (2, 0) lands on the centre,
    // (160, 90).
    return {ppu, 0, 0, -ppu, v.x / 2 - c.x * ppu, v.y / 2 + c.y * ppu};
}

Vec2 Camera::WorldToScreen(Vec2 world) const {
    return WorldToScreenMatrix().Point(world);
}

Vec2 Camera::ScreenToWorld(Vec2 pixels) const {
    return WorldToScreenMatrix().Inverse().Point(pixels);
}

Rect Camera::ViewRect() const {
    Vec2 c = Position();
    float hw = HalfWidth(), hh = HalfHeight();
    return {c.x - hw, c.y - hh, 2 * hw, 2 * hh};
}

std::vector<Camera*> Camera::InDrawOrder(const Scene& scene) {
    std::vector<Camera*> cams;
    for (Camera* c : Live())
        if (&c->scene() == &scene && !c->IsDestroying() && c->IsActiveAndEnabled())
            cams.push_back(c);
    // Stable, so cameras of equal depth stay in creation order.
    std::stable_sort(cams.begin(), cams.end(), [](Camera* a, Camera* b) {
        bool ta = a->target != 0, tb = b->target != 0;
        if (ta != tb) return ta;
        return a->depth < b->depth;
    });
    return cams;
}

Camera* Camera::Main(const Scene& scene) {
    for (Camera* c : InDrawOrder(scene))
        if (c->target == 0) return c;
    return nullptr;
}

}  // namespace eng
