#include "arena/cam.h"

#include <algorithm>

#include "platform/accessibility.h"
#include "platform/entity.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/screen.h"
#include "platform/random.h"
#include "platform/time.h"

namespace cd {

float Cam::Height() const {
    return std::max(orthographicSize, minHalfWidth / eng::Screen::Aspect());
}

float Cam::Width() const {
    return Height() * eng::Screen::Aspect();
}

float Cam::BottomPos() const {
    return Position().y - Height();
}

float Cam::TopPos() const {
    return Position().y + Height();
}

eng::Vec2 Cam::Position() const {
    return entity().Position();
}

eng::Vec2 Cam::getWorldPoint(eng::Vec2 screenPoint) const {
    float w = static_cast<float>(eng::Screen::width);
    float h = static_cast<float>(eng::Screen::height);
    if (w <= 0 || h <= 0) return Position();
    eng::Vec2 p = Position();
    return {p.x + (screenPoint.x / w * 2 - 1) * Width(),
            p.y + (1 - screenPoint.y / h * 2) * Height()};
}

bool Cam::IsBeyondView(eng::Vec2 p, float margin) const {
    eng::Vec2 c = Position();
    return p.y > c.y + Height() + margin || p.y < c.y - Height() - margin ||
           p.x > c.x + Width() + margin || p.x < c.x - Width() - margin;
}

void Cam::OnCreate() {
    eng::SceneService<eng::Latest<Cam>>().handle = this;
    MakeCurrent(this);
    shadowTextureWidth = ShadowSize(eng::Screen::width);
    shadowTextureHeight = ShadowSize(eng::Screen::height);
    if (!cam) cam = GetComponent<eng::Camera>();
    SyncView();
    canMove = true;
    smoothTime = defSmoothTime;
}

void Cam::SyncView() {
    if (cam) cam->orthographicSize = Height();
    if (shadowCamera) shadowCamera->orthographicSize = Height();
    if (shadowRendQuad) shadowRendQuad->localScale = {2 * Width(), 2 * Height()};
}

void Cam::OnDestroy() {
    if (eng::Handle<Cam>& latest = eng::SceneService<eng::Latest<Cam>>().handle; latest == this)
        latest.Reset();
    ReleaseCurrent(this);
}

void Cam::OnLateFrame() {
    // Every frame, so a new height or a resized window shows at once.
    SyncView();
    if (!canMove) return;
    eng::Entity& e = entity();
    eng::Vec2 here = e.Position();
    eng::Vec2 target = here;
    if (isMovable && camPos) {
        if (horzFollow) target.x = camPos->value.x;
        if (vertFollow) target.y = camPos->value.y;
    }
    eng::Vec2 v = velocity.xy();
    eng::Vec2 next = eng::Mathf::SmoothDamp(here, target, v, smoothTime, eng::Time::deltaTime);
    velocity = {v, 0};
    if (shaking) {
        // Added after the smoothing, so the next frame smooths on from the shaken spot.
        if (shakeDir == eng::Vec3{}) {
            next += eng::Random::InsideUnitCircle() * shakeForce;
        } else {
            float u = eng::Random::Value();
            next += shakeDir.xy() * ((u - 0.5f) * shakeForce);
        }
    }
    e.SetPosition(next);
}

void Cam::Shake(float force, float duration, eng::Vec3 dir) {
    // A running shake is never interrupted, whether the new one is weaker or stronger.
    if (shaking || force == 0 || eng::Accessibility::ReduceMotion()) return;
    if (!IsActiveAndEnabled()) return;
    shakeDir = dir;
    shakeForce = force;
    savedShakePos = {Position(), entity().localZ};
    shaking = true;
    StartRoutine(ShakeRoutine(duration));
}

eng::Routine Cam::ShakeRoutine(float duration) {
    co_await eng::WaitSeconds{duration};
    shaking = false;
    entity().SetPosition(savedShakePos.xy());
}

}  // namespace cd
