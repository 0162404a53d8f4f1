#pragma once
// The arena camera: a fixed half height, a half width that follows the screen's aspect, a
// smooth follow of a published position, shakes, and a low-resolution shadow layer. On a
// screen narrower than the arena was laid out for (4:3, portrait) the view grows taller
// instead of cutting the sides off, so both spawn platforms always show.
#include "core/arena_view.h"
#include "core/variables.h"
#include "platform/component.h"
#include "platform/handle.h"
#include "platform/links.h"
#include "platform/math.h"
#include "platform/random.h"
#include "platform/runtime.h"

namespace eng {
class Camera;
}

namespace cd {

class Cam : public eng::Component, public IArenaView {
  public:
    // The drawing camera it drives: its size follows `orthographicSize` and it sits on this
    // entity, so the follow and the shake move the picture. Found on the entity when unset.
    eng::Camera* cam = nullptr;
    // The camera's orthographic size: the view's half height. The drawing cameras read it.
    float orthographicSize = 5;
    // The narrowest half width the view keeps, whatever the screen's aspect (0: none).
    float minHalfWidth = 0;
    float defSmoothTime = 0.1f;
    bool horzFollow = true;
    bool vertFollow = true;
    Vector3Variable* camPos = nullptr;  // optional: what a movable camera follows
    bool isMovable = true;
    // The quad that shows the shadow layer; scaled to cover the view.
    eng::Entity* shadowRendQuad = nullptr;
    // The camera that renders the shadow layer into its low-resolution target.
    eng::Camera* shadowCamera = nullptr;
    void DeclareLinks(eng::Links& links) const override {
        links.Need("cam", cam);
        links.Need("shadowRendQuad", shadowRendQuad);
        links.Need("shadowCamera", shadowCamera);
    }

    float smoothTime = 0.1f;
    bool shaking = false;
    eng::Vec3 shakeDir;
    float shakeForce = 0;
    eng::Vec3 savedShakePos;
    eng::Vec3 velocity;
    bool canMove = false;

    // The shadow layer's render target: a third of the screen resolution, point filtered.
    // The drawing camera renders the shadow pass into a texture of this size.
    int shadowTextureWidth = 0;
    int shadowTextureHeight = 0;

    // The camera most recently created in this scene, or null.
    static Cam* inst() { return eng::SceneService<eng::Latest<Cam>>().handle.Get(); }

    // The match's view, which decides what leaves the arena: the picture's, following as it
    // does but never shaken, and on a screen wider than 16:9 the view a 16:9 screen would
    // have. So a replay or an online match plays the same on any screen from 16:9 to the
    // widest phone and with reduced motion; the removal margins lie beyond what a wider
    // screen shows.
    static constexpr float kWidestMatchAspect = 16.0f / 9.0f;
    float Height() const override;
    void SetHeight(float h) { orthographicSize = h; }
    float Width() const override;
    float BottomPos() const override;
    float TopPos() const;
    eng::Vec2 Position() const override;
    // The picture's view on this screen: the authored half height, taller on a screen
    // narrower than 16:9, and wider on a wider one.
    float ScreenHeight() const;
    float ScreenWidth() const override;
    // Screen pixels (from the top-left, y down) to world units.
    eng::Vec2 getWorldPoint(eng::Vec2 screenPoint) const;

    // Whether a point lies more than `margin` beyond the view on any side.
    bool IsBeyondView(eng::Vec2 p, float margin) const override;

    void Shake(float force, float duration, eng::Vec3 dir) override;

    static int ShadowSize(int screenPixels) { return screenPixels / 3; }

  protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnLateFrame() override;

  private:
    float HalfHeightAt(float aspect) const;
    static float MatchAspect();
    static eng::Vec2 InsideUnitCircle(eng::Random::Stream& random);
    eng::Routine ShakeRoutine(float duration);
    eng::Vec2 matchPos_;  // where the follow has brought the match's view
    eng::Vec2 matchVelocity_;
    eng::Vec2 drawn_;  // where this camera last put the picture
    eng::Random::Stream shakeRandom_;
    // Hands the view's size to the drawing cameras and the shadow quad.
    void SyncView();
};

}  // namespace cd
