/*
 * Builds the camera's entity tree: the main view, a second camera that draws the shadows into an
 * offscreen target, a quad that shows this target in the main view, and the sky. Cam comes last
 * because it is handed pointers to the parts made before it. While the match runs, SkyCover
 * rescales the sky each late frame from the size Cam reports.
 */
#include "content/arena_camera.h"

#include <algorithm>

#include "arena/cam.h"
#include "content/arena_layers.h"
#include "content/art/art.h"
#include "content/art/palette.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/render_target.h"
#include "platform/graphics/sprite_renderer.h"

namespace cd::content {

namespace {

// Keeps the sky picture covering the camera's whole view on every aspect (and through a
// shake, with a little to spare).
class SkyCover : public eng::Component {
  protected:
    void OnLateFrame() override {
        auto* sky = GetComponent<eng::SpriteRenderer>();
        Cam* cam = Cam::inst();
        if (!sky || !sky->sprite || !cam) return;
        eng::Vec2 size = sky->sprite->Size();
        // The larger ratio wins, so the picture covers both axes and keeps its proportions. For a
        // view of 16 by 9 and a picture of 4 by 3 the ratios are 4 and 3, so the scale is 4.4 and
        // the sky measures 17.6 by 13.2.
        float cover =
            1.1f * std::max(2 * cam->ScreenWidth() / size.x, 2 * cam->ScreenHeight() / size.y);
        entity().localScale = {cover, cover};
    }
};

}  // namespace

eng::Template ArenaCamera(Vector3Variable* follow, float halfHeight) {
    // The pointer is captured by value and handed to Cam, so the variable must outlive both the
    // template and the cameras built from it.
    return {"Camera", [follow, halfHeight](eng::Entity& root) {
                auto& view = root.AddComponent<eng::Camera>();
                view.backgroundColor = Palette::kSkyTop;
                // Without this the shadows would be drawn twice, once directly and once through
                // the quad.
                view.excludedLayers = {ArenaLayers::kShadow};

                eng::Entity& shadowCam = root.AddChild("ShadowCamera");
                auto& sc = shadowCam.AddComponent<eng::Camera>();
                // A clear background lets the hills show through the quad wherever no shadow
                // falls.
                sc.backgroundColor = eng::Color::Clear();
                sc.target = eng::RenderTargets::Acquire("shadow", 3);
                sc.onlyLayers = {ArenaLayers::kShadow};

                eng::Entity& quad = root.AddChild("ShadowQuad");
                auto& q = quad.AddComponent<eng::TargetQuad>();
                q.target = sc.target;
                q.sortingLayer = ArenaLayers::kShadowQuad;
                q.color = eng::Color::White().WithAlpha(Palette::kShadowOpacity);

                eng::Entity& sky = root.AddChild("Sky");
                sky.AddComponent<eng::SpriteRenderer>(Art::Sprite("sky"), ArenaLayers::kSky);
                sky.AddComponent<SkyCover>();

                auto& cam = root.AddComponent<Cam>();
                cam.cam = &view;
                cam.shadowCamera = &sc;
                cam.shadowRendQuad = &quad;
                // The half height also sets the least half width below: the default 5 gives 5 * 16
                // / 9, about 8.9.
                cam.orthographicSize = halfHeight;
                // The arenas are laid out for 16:9: narrower screens keep that width.
                cam.minHalfWidth = halfHeight * 16 / 9;
                cam.camPos = follow;
                cam.isMovable = follow != nullptr;
            }};
}

}  // namespace cd::content
