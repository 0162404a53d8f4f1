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

    // The view's half height: the authored size, taller on a narrow screen.
    float Height() const override;
    void SetHeight(float h) { orthographicSize = h; }
    float Width() const override;
    float BottomPos() const override;
    float TopPos() const;
    eng::Vec2 Position() const override;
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
    eng::Routine ShakeRoutine(float duration);
    // Hands the view's size to the drawing cameras and the shadow quad.
    void SyncView();
};

}  // namespace cd
