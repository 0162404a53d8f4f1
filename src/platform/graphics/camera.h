#pragma once
// An orthographic camera: a fixed half height in world units (`orthographicSize`), a half
// width that follows the aspect of what it draws into, a background colour, and optionally a
// render target. The backend draws every camera of the scene in `depth` order: cameras with a
// target first (their result can then be shown by a sprite), then the ones that draw to the
// window. Which sorting layers a camera draws is chosen by `onlyLayers` / `excludedLayers`,
// so one camera can render a layer at low resolution and the main camera composite it.
#include <vector>

#include "platform/component.h"
#include "platform/graphics/image.h"
#include "platform/math.h"

namespace eng {

class Camera : public Component {
  public:
    Camera();
    ~Camera() override;
    Camera(const Camera&) = delete;
    Camera& operator=(const Camera&) = delete;

    float orthographicSize = 5;
    Color backgroundColor = Color::Hex(0x1d2b53);
    bool clear = true;  // false: draws over what is already there
    int depth = 0;
    TextureId target = 0;         // 0 = the window; else a RenderTargets texture
    std::vector<int> onlyLayers;  // empty = every layer not excluded
    std::vector<int> excludedLayers;

    bool DrawsLayer(int layer) const;
    // Pixels of what the camera draws into (the window or its target).
    Vec2 ViewportSize() const;
    float HalfHeight() const { return orthographicSize; }
    float HalfWidth() const;
    Vec2 Position() const;
    float PixelsPerUnit() const;
    // World units to viewport pixels (from the top-left, y down), and back.
    Affine WorldToScreenMatrix() const;
    Vec2 WorldToScreen(Vec2 world) const;
    Vec2 ScreenToWorld(Vec2 pixels) const;
    // The world rectangle in view.
    Rect ViewRect() const;

    // The cameras of the scene in drawing order (targets first, then by depth).
    static std::vector<Camera*> InDrawOrder(const Scene& scene);
    // The first window camera in drawing order, or nullptr.
    static Camera* Main(const Scene& scene);

  private:
    // Every camera alive, in the order made: the cameras are looked up every frame (by the
    // drawing, by HUD markers), and a scene holds a few among hundreds of components.
    static std::vector<Camera*>& Live();
};

}  // namespace eng
